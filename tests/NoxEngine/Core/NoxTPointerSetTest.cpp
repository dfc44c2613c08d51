#include "NoxTPointerSet.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

TEST(NoxTPointerSetTest, InsertEraseAndContainsAnswerAsASet)
{
    int values[3] = {};
    NoxTPointerSet<int> set;
    EXPECT_FALSE(set.Contains(&values[0])) << "empty";
    EXPECT_FALSE(set.Erase(&values[0]));
    EXPECT_FALSE(set.Insert(nullptr)) << "null is never an entry";
    EXPECT_FALSE(set.Contains(nullptr));

    EXPECT_TRUE(set.Insert(&values[0]));
    EXPECT_FALSE(set.Insert(&values[0])) << "each pointer once";
    EXPECT_TRUE(set.Insert(&values[1]));
    EXPECT_EQ(set.GetSize(), 2u);
    EXPECT_TRUE(set.Contains(&values[1]));
    EXPECT_FALSE(set.Contains(&values[2]));

    EXPECT_TRUE(set.Erase(&values[0]));
    EXPECT_FALSE(set.Erase(&values[0])) << "already gone";
    EXPECT_FALSE(set.Contains(&values[0]));
    EXPECT_TRUE(set.Contains(&values[1]));
    EXPECT_EQ(set.GetSize(), 1u);

    set.Clear();
    EXPECT_EQ(set.GetSize(), 0u);
    EXPECT_FALSE(set.Contains(&values[1]));
    EXPECT_TRUE(set.Insert(&values[1])) << "usable after clearing";
}

// Random insertions and removals over a pool of addresses, checked against std::set after each step:
// removals in the middle of probe runs (including runs that wrap around the end of the slots) must leave
// every other entry findable, across the growth of the slots.
TEST(NoxTPointerSetTest, StaysEqualToAReferenceSetThroughRandomChanges)
{
    std::vector<double> storage(3000);
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> pick(0, storage.size() - 1);
    std::uniform_int_distribution<int> action(0, 2);

    NoxTPointerSet<double const> set;
    std::set<double const*> reference;
    for (int step = 0; step < 40000; ++step)
    {
        double const* pointer = &storage[pick(random)];
        if (action(random) != 0)
            ASSERT_EQ(set.Insert(pointer), reference.insert(pointer).second) << "step " << step;
        else
            ASSERT_EQ(set.Erase(pointer), reference.erase(pointer) == 1) << "step " << step;
        ASSERT_EQ(set.GetSize(), reference.size());
        if (step % 1000 == 999)
        {
            for (double const& value : storage)
                ASSERT_EQ(set.Contains(&value), reference.count(&value) == 1) << "step " << step;
        }
    }
    // Emptying it entry by entry leaves nothing behind.
    for (double const* pointer : reference)
        ASSERT_TRUE(set.Erase(pointer));
    EXPECT_EQ(set.GetSize(), 0u);
    for (double const& value : storage)
        ASSERT_FALSE(set.Contains(&value));
}
