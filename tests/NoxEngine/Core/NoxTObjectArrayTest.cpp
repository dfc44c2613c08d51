/*
 * Checks an array that stores its elements by value. Capacity moves in steps of 32 and never reads
 * below one step, order survives insertion and removal, and a bad index throws with a text naming
 * the operation. Copies are independent of their source, and no slot is constructed before the
 * first element is added.
 */
#include "NoxTObjectArray.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Gives the text of the error raised, or a marker that matches none of the expected texts, so a
// missing exception fails the comparison.
template <typename F> std::string ArrayErrorOf(F f)
{
    try
    {
        f();
    }
    catch (NoxArrayException const& e)
    {
        return e.GetMessage();
    }
    return "no exception";
}
} // namespace

TEST(NoxTObjectArray, GrowsAndShrinksByWholeSteps)
{
    NoxTObjectArray<int> a;
    EXPECT_EQ(a.GetCapacity(), 32u);
    for (int i = 0; i < 32; ++i)
        a.Add(i);
    EXPECT_EQ(a.GetCapacity(), 32u);
    a.Add(32);
    EXPECT_EQ(a.GetCapacity(), 64u);
    for (int i = 33; i < 96; ++i)
        a.Add(i);
    a.Add(96);
    EXPECT_EQ(a.GetCapacity(), 128u);
    while (a.GetSize() > 64)
        a.RemoveIndex(0);
    // With 64 elements 32 slots are spare and the capacity stays at 96. The next removal makes 33
    // spare, more than a step, and one step is given back.
    EXPECT_EQ(a.GetCapacity(), 96u);
    a.RemoveIndex(0);
    EXPECT_EQ(a.GetCapacity(), 64u);
    while (a.GetSize() > 31)
        a.RemoveIndex(a.GetSize() - 1);
    EXPECT_EQ(a.GetCapacity(), 32u);
    // 34 removals at the front took 0 to 33, and those at the end left the 31 values from 34 to
    // 64.
    EXPECT_EQ(a[0], 34);
    EXPECT_EQ(a[30], 64);
    while (a.GetSize() > 0)
        a.RemoveIndex(0);
    EXPECT_EQ(a.GetCapacity(), 32u);
}

TEST(NoxTObjectArray, InsertSetAndRemoveKeepOrder)
{
    NoxTObjectArray<std::string> a;
    a.Add("b");
    a.Insert(0, "a");
    // An index equal to the size is valid for Insert and appends.
    a.Insert(2, "d");
    a.Insert(2, "c");
    ASSERT_EQ(a.GetSize(), 4u);
    EXPECT_EQ(a[0] + a[1] + a[2] + a[3], "abcd");
    a.Set(3, "e");
    EXPECT_EQ(a.RemoveIndex(1), "b");
    EXPECT_EQ(a[0] + a[1] + a[2], "ace");
    unsigned int index = 99;
    EXPECT_TRUE(a.Find("e", index));
    EXPECT_EQ(index, 2u);
    EXPECT_FALSE(a.Find("b", index));
}

TEST(NoxTObjectArray, BoundsErrorsRaiseTheirTexts)
{
    NoxTObjectArray<int> a;
    EXPECT_EQ(ArrayErrorOf([&] { a.RemoveIndex(0); }),
              "The index at which you are trying to remove an element is out of bounds");
    a.Add(1);
    EXPECT_EQ(ArrayErrorOf([&] { (void)a[1]; }),
              "The index at which you are trying to access an element is out of bounds");
    EXPECT_EQ(ArrayErrorOf([&] { a.Set(1, 5); }),
              "The index at which you are trying to set an element is out of bounds");
    EXPECT_EQ(ArrayErrorOf([&] { a.Insert(2, 5); }),
              "The index at which you are trying to insert an element is out of bounds");
    // The refused calls must leave the content untouched.
    EXPECT_EQ(a.GetSize(), 1u);
    EXPECT_EQ(a[0], 1);
}

TEST(NoxTObjectArray, AddingAnOwnElementWhileGrowingCopiesItFirst)
{
    NoxTObjectArray<std::string> a;
    for (int i = 0; i < 32; ++i)
        a.Add(std::string(40, char('a' + i % 26)));
    // The array is full, so this Add moves the elements while its argument still refers to an old
    // slot; the value must be copied before that slot goes.
    a.Add(a[0]);
    // The shift to make room moves a[5] as well, so again the value is needed first. It also
    // pushes the added 'a' string from index 32 to 33.
    a.Insert(0, a[5]);
    EXPECT_EQ(a[33], std::string(40, 'a'));
    EXPECT_EQ(a[0], std::string(40, 'f'));
}

TEST(NoxTObjectArray, CopiesAreDeepAndClearKeepsOneStep)
{
    NoxTObjectArray<std::string> a;
    a.Add("x");
    NoxTObjectArray<std::string> b(a);
    b.Set(0, "y");
    NoxTObjectArray<std::string> c;
    c = b;
    EXPECT_EQ(a[0], "x");
    EXPECT_EQ(c[0], "y");
    c.Clear();
    EXPECT_EQ(c.GetSize(), 0u);
    EXPECT_EQ(c.GetCapacity(), 32u);
}

namespace
{
// Counts default constructions only; the implicit copy constructor leaves the count alone.
struct CountedSlot
{
    CountedSlot() { ++made; }
    static int made;
};
int CountedSlot::made = 0;
} // namespace

// Game objects hold many arrays that stay empty: their slots must cost nothing until used.
TEST(NoxTObjectArray, EmptyArraysMakeNoSlots)
{
    CountedSlot::made = 0;
    NoxTObjectArray<CountedSlot> a;
    NoxTObjectArray<CountedSlot> copy(a);
    NoxTObjectArray<CountedSlot> assigned;
    assigned = a;
    a.Clear();
    EXPECT_EQ(CountedSlot::made, 0);
    // The capacity reads 32 although no slot exists yet.
    EXPECT_EQ(a.GetCapacity(), 32u);
    a.Add(CountedSlot());
    EXPECT_EQ(a.GetSize(), 1u);
    // At least 32, because the temporary passed to Add is counted along with the slots.
    EXPECT_GE(CountedSlot::made, 32);
}
