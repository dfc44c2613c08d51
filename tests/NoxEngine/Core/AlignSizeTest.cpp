/*
 * Runs one table through both AlignSize templates, unicode and array, which must agree.
 */
#include "AlignSize.h"

#include <gtest/gtest.h>

TEST(AlignSize, RaisesToTheNextMultipleOfAPowerOfTwoGranule)
{
    struct Case
    {
        unsigned int size, granule;
        bool allowZero;
        unsigned int expected;
    };
    // 33 with granule 32 gives 64. Zero stays 0 unless allowZero raises it to one granule; granule
    // 24, no power of two, gives 0; granule 0 returns the size unchanged.
    Case const cases[] = {
        {0, 32, false, 0}, {1, 32, false, 32}, {32, 32, false, 32}, {33, 32, false, 64},
        {5, 24, false, 0}, {0, 32, true, 32},  {7, 0, false, 7},
    };
    for (Case const& c : cases)
    {
        EXPECT_EQ(unicode::AlignSize<unsigned int>(c.size, c.granule, c.allowZero), c.expected)
            << c.size << " " << c.granule;
        EXPECT_EQ(array::AlignSize<unsigned long>(c.size, c.granule, c.allowZero), c.expected)
            << c.size << " " << c.granule;
    }
}
