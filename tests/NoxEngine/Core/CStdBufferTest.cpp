/*
 * Checks a byte buffer's bookkeeping by driving its setters and reading back granule, capacity,
 * size and data pointer. Capacity is the size rounded up to the granule, and it follows the size
 * down as well as up. Calls that are refused must leave the earlier state in place, so the tests
 * read it again after a false return.
 */
#include "CStdBuffer.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CStdBufferTest, NewBufferHasGranule32AndNoStorage)
{
    CStdBuffer buffer;
    EXPECT_EQ(buffer.GetPrependSize(), 32u);
    EXPECT_EQ(buffer.GetCapacity(), 0u);
    EXPECT_EQ(buffer.GetSize(), 0u);
    EXPECT_EQ(buffer.GetData(), nullptr);
}

TEST(CStdBufferTest, CapacityFollowsSizeRoundedToGranule)
{
    struct Case
    {
        unsigned long granule;
        unsigned long size;
        unsigned long capacity;
    };
    // Granule 32 turns 33 bytes into 64, since a second granule is needed. Granule 0 turns
    // rounding off, so 13 bytes take exactly 13.
    const Case cases[] = {
        {32, 1, 32}, {32, 32, 32}, {32, 33, 64}, {32, 0, 0}, {64, 65, 128}, {0, 13, 13}, {0, 0, 0},
    };
    for (const Case& c : cases)
    {
        CStdBuffer buffer;
        ASSERT_TRUE(buffer.SetPrependSize(c.granule));
        ASSERT_TRUE(buffer.SetSize(c.size));
        EXPECT_EQ(buffer.GetCapacity(), c.capacity) << "granule " << c.granule << " size " << c.size;
        EXPECT_EQ(buffer.GetSize(), c.size);
        // The pointer is null exactly when the capacity is 0.
        EXPECT_EQ(buffer.GetData() == nullptr, c.capacity == 0);
    }
}

TEST(CStdBufferTest, SizeChangesShrinkStorageToo)
{
    CStdBuffer buffer;
    ASSERT_TRUE(buffer.SetSize(100));
    EXPECT_EQ(buffer.GetCapacity(), 128u);
    ASSERT_TRUE(buffer.SetSize(10));
    EXPECT_EQ(buffer.GetCapacity(), 32u);
    ASSERT_TRUE(buffer.SetSize(0));
    EXPECT_EQ(buffer.GetData(), nullptr);
}

TEST(CStdBufferTest, GranuleMustBeAPowerOfTwoOrZero)
{
    CStdBuffer buffer;
    // 24 has two bits set, so it is no power of two; the refusal must leave the granule at 32.
    EXPECT_FALSE(buffer.SetPrependSize(24));
    EXPECT_EQ(buffer.GetPrependSize(), 32u);
    EXPECT_TRUE(buffer.SetPrependSize(64));
    EXPECT_TRUE(buffer.SetPrependSize(0));
    EXPECT_EQ(buffer.GetPrependSize(), 0u);
}

TEST(CStdBufferTest, SetCapacityCutsTheSize)
{
    CStdBuffer buffer;
    ASSERT_TRUE(buffer.SetSize(100));
    ASSERT_TRUE(buffer.SetCapacity(40));
    // 40 rounds up to 64, and the size of 100 is cut to that rounded capacity, not to the 40 asked
    // for.
    EXPECT_EQ(buffer.GetCapacity(), 64u);
    EXPECT_EQ(buffer.GetSize(), 64u);
    ASSERT_TRUE(buffer.SetCapacity(0));
    EXPECT_EQ(buffer.GetSize(), 0u);
    EXPECT_EQ(buffer.GetData(), nullptr);
}

TEST(CStdBufferTest, SizesBeyond32BitsAreRefused)
{
    CStdBuffer buffer;
    ASSERT_TRUE(buffer.SetSize(10));
    EXPECT_FALSE(buffer.SetSize(0x100000000ul));
    EXPECT_FALSE(buffer.SetCapacity(0xFFFFFFFFul)); // rounds past 32 bits
    EXPECT_EQ(buffer.GetSize(), 10u);
    EXPECT_EQ(buffer.GetCapacity(), 32u);
}

TEST(CStdBufferTest, ShrinkOnlyWhenSpareExceedsGranule)
{
    CStdBuffer buffer;
    ASSERT_TRUE(buffer.SetSize(10));
    // 32 - 10 leaves 22 spare bytes, less than a granule, so nothing is given back and the call
    // still returns true.
    EXPECT_TRUE(buffer.ShrinkCapacityToContent());
    EXPECT_EQ(buffer.GetCapacity(), 32u);
    ASSERT_TRUE(buffer.SetCapacity(256));
    EXPECT_EQ(buffer.GetSize(), 10u);
    // Now 256 - 10 = 246 bytes are spare, so the capacity drops to 10 rounded up, which is 32.
    EXPECT_TRUE(buffer.ShrinkCapacityToContent());
    EXPECT_EQ(buffer.GetCapacity(), 32u);

    CStdBuffer empty;
    EXPECT_TRUE(empty.ShrinkCapacityToContent());
}

TEST(CStdBufferTest, IndexAtSizeIsNull)
{
    CStdBuffer buffer;
    EXPECT_EQ(buffer[0], nullptr);
    ASSERT_TRUE(buffer.SetSize(8));
    EXPECT_NE(buffer[7], nullptr);
    // Index 8 lies within the 32 bytes of capacity, but the size is the bound.
    EXPECT_EQ(buffer[8], nullptr);
}

TEST(CStdBufferTest, MemCopyClipsAtSize)
{
    CStdBuffer buffer;
    ASSERT_TRUE(buffer.SetSize(8));
    std::memset(buffer.GetData(), 0, 8);
    const char source[] = "ABCDEFGHIJ";
    // Only 8 - 5 = 3 of the 10 bytes fit, so ABC lands at offsets 5 to 7 and the clipped copy
    // still counts as a success.
    EXPECT_TRUE(buffer.MemCopy(5, source, 10));
    EXPECT_EQ(std::memcmp(buffer.GetData(), "\0\0\0\0\0ABC", 8), 0);

    // An offset equal to the size leaves no room at all, which is a failure and not a copy of zero
    // bytes.
    EXPECT_FALSE(buffer.MemCopy(8, source, 1));
    EXPECT_FALSE(buffer.MemCopy(0, nullptr, 1));
    EXPECT_FALSE(buffer.MemCopy(0, source, 0));
    CStdBuffer empty;
    EXPECT_FALSE(empty.MemCopy(0, source, 1));
}

TEST(CStdBufferTest, AssignmentAndAppendCopyBytes)
{
    CStdBuffer a;
    ASSERT_TRUE(a.SetSize(3));
    std::memcpy(a.GetData(), "abc", 3);
    CStdBuffer b;
    b = a;
    ASSERT_EQ(b.GetSize(), 3u);
    EXPECT_EQ(std::memcmp(b.GetData(), "abc", 3), 0);

    b += a;
    ASSERT_EQ(b.GetSize(), 6u);
    EXPECT_EQ(std::memcmp(b.GetData(), "abcabc", 6), 0);

    b += b; // appending to itself survives the reallocation
    ASSERT_EQ(b.GetSize(), 12u);
    EXPECT_EQ(std::memcmp(b.GetData(), "abcabcabcabc", 12), 0);

    CStdBuffer copy(b);
    ASSERT_EQ(copy.GetSize(), 12u);
    // Different pointers show that the copy has storage of its own.
    EXPECT_NE(copy.GetData(), b.GetData());

    CStdBuffer empty;
    b += empty;
    EXPECT_EQ(b.GetSize(), 12u);
    b = empty;
    EXPECT_EQ(b.GetSize(), 0u);
    EXPECT_EQ(b.GetData(), nullptr);
}
