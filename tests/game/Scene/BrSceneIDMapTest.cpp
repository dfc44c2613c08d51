#include "BrSceneIDMap.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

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

// Runs of neighbouring keys mixed with keys off the run: below its first key, far past its end, at the
// ends of the integers, and keys put aside before the run grew over them; each is found, once.
TEST(BrSceneIDMap, FindsKeysOnAndOffTheRunOfNeighbouringKeys)
{
    struct Case
    {
        char const* name;
        std::vector<int> keys;
    };
    std::vector<int> grownOver{1, 500, 2147483647, -2147483647 - 1, 0, -1};
    for (int key = 2; key < 700; ++key)
        grownOver.push_back(key); // passes over 500, which went aside
    std::vector<int> descending;
    for (int key = 1000; key > 0; --key)
        descending.push_back(key);
    std::vector<int> twoRuns;
    for (int key = 0; key < 300; ++key)
        twoRuns.push_back(key % 2 == 0 ? 100000 + key : 5 + key);
    std::vector<int> repeated{10, 11, 10, 300, 12, 300, 9, 11};
    Case const cases[] = {{"grown over", grownOver}, {"descending", descending}, {"two runs", twoRuns},
                          {"repeated", repeated}};
    BrSceneIDMap map;
    for (Case const& test : cases)
    {
        SCOPED_TRACE(test.name);
        map.Clear();
        std::map<int, int> expected;
        for (size_t i = 0; i < test.keys.size(); ++i)
        {
            int const value = static_cast<int>(i) + 1;
            EXPECT_EQ(map.Insert(test.keys[i], value), expected.emplace(test.keys[i], value).second);
        }
        EXPECT_EQ(map.GetCount(), expected.size());
        for (auto const& [key, value] : expected)
            ASSERT_EQ(map.Find(key), value) << key;
        for (int const absent : {-5, 250000, 2147483646})
            EXPECT_EQ(map.Contains(absent), expected.count(absent) != 0) << absent;
    }
}
