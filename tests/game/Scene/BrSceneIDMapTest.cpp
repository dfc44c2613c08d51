#include "BrSceneIDMap.h"

#include <gtest/gtest.h>

#include <map>

TEST(BrSceneIDMap, KeepsTheFirstValueOfAKeyAndAnswersZeroForAnUnknownOne)
{
    BrSceneIDMap map;
    EXPECT_EQ(map.Find(7), 0);
    EXPECT_TRUE(map.Insert(7, 70));
    EXPECT_FALSE(map.Insert(7, 71));
    EXPECT_TRUE(map.Insert(0, 5));
    EXPECT_TRUE(map.Insert(-3, -30));
    EXPECT_EQ(map.Find(7), 70);
    EXPECT_EQ(map.Find(0), 5);
    EXPECT_EQ(map.Find(-3), -30);
    EXPECT_EQ(map.Find(8), 0);
    EXPECT_FALSE(map.Contains(8));
    EXPECT_EQ(map.GetCount(), 3u);
}

// Keys of every shape the files and the object manager give (runs, steps of powers of two, negatives),
// through growth, reservation and many emptyings, against an ordinary map.
TEST(BrSceneIDMap, AgreesWithAnOrderedMapThroughGrowthReservationAndEmptying)
{
    BrSceneIDMap map;
    for (int round = 0; round < 40; ++round)
    {
        SCOPED_TRACE(round);
        std::map<int, int> expected;
        map.Clear();
        EXPECT_EQ(map.GetCount(), 0u);
        if (round % 3 == 0)
            map.Reserve(500);
        for (int i = 0; i < 300 + round * 20; ++i)
        {
            int const key = round % 2 == 0 ? i * 1024 + round : round * 7 - i;
            bool const inserted = map.Insert(key, i + 1);
            EXPECT_EQ(inserted, expected.emplace(key, i + 1).second);
        }
        EXPECT_EQ(map.GetCount(), expected.size());
        for (auto const& [key, value] : expected)
            ASSERT_EQ(map.Find(key), value) << key;
        // A key of the round before is gone.
        int const earlier = round % 2 == 0 ? (round - 1) * 7 - 1 : 1024 + round - 1;
        EXPECT_EQ(map.Contains(earlier), expected.count(earlier) != 0);
    }
}
