/*
 * Checks a fixed-capacity stack at both of its limits, where it raises instead of growing or
 * returning a made-up value.
 */
#include "NoxTStack.h"

#include <gtest/gtest.h>

TEST(NoxTStack, StartsWithOneDefaultValueAndHoldsItsCapacity)
{
    NoxTStack<int> s(15);
    EXPECT_EQ(s.Peek(), 0);
    // The default 0 already takes one of the 15 places, so 14 pushes fill the stack and the next
    // one must raise.
    for (int i = 1; i <= 14; ++i)
        s.Push(i);
    EXPECT_EQ(s.Peek(), 14);
    try
    {
        s.Push(15);
        FAIL();
    }
    catch (NoxStackException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "You tried to push a full stack");
    }
    EXPECT_EQ(s.Pop(), 14);
    EXPECT_EQ(s.Peek(), 13);
}

TEST(NoxTStack, EmptyStackRaises)
{
    NoxTStack<int> s(15);
    // This pops the initial default value.
    EXPECT_EQ(s.Pop(), 0);
    try
    {
        s.Pop();
        FAIL();
    }
    catch (NoxStackException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "You tried to pop an empty stack");
    }
    try
    {
        s.Peek();
        FAIL();
    }
    catch (NoxStackException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "You tried to peek a empty stack");
    }
}
