/*
 * Checks the two-component float vector: its operators, length and dot product, normalising,
 * truncating, equality and text form. Tests share no state, so they can run in any order. Exact ==
 * serves where the results are whole or binary fractions; components are compared with a float
 * tolerance after normalising or truncating.
 */
#include "NoxVector2D.h"
#include "NoxUnicode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(NoxVector2D, ArithmeticAndMeasures)
{
    NoxVector2D a(1, 2);
    NoxVector2D b(3, -4);
    EXPECT_EQ(a + b, NoxVector2D(4, -2));
    EXPECT_EQ(a - b, NoxVector2D(-2, 6));
    EXPECT_EQ(a * 3, NoxVector2D(3, 6));
    EXPECT_EQ(a / 2, NoxVector2D(0.5f, 1));
    // The compound operators return the vector itself, so the chain changes c: (1, 2) + (3, -4) =
    // (4, -2), less (1, 1) = (3, -3), doubled = (6, -6).
    NoxVector2D c(a);
    ((c += b) -= NoxVector2D(1, 1)) *= 2;
    EXPECT_EQ(c, NoxVector2D(6, -6));
    c /= 3;
    EXPECT_EQ(c, NoxVector2D(2, -2));
    EXPECT_FLOAT_EQ(b.Length(), 5);
    EXPECT_FLOAT_EQ(b.LengthSquared(), 25);
    EXPECT_FLOAT_EQ(a.Dot(b), -5);
    EXPECT_EQ(NoxVector2D::ZERO, NoxVector2D());
}

TEST(NoxVector2D, NormalizeAndTruncate)
{
    NoxVector2D v(3, 4);
    EXPECT_FLOAT_EQ(v.Normalize(), 5);
    EXPECT_FLOAT_EQ(v.GetX(), 0.6f);
    EXPECT_FLOAT_EQ(v.GetY(), 0.8f);

    // A zero vector has no direction: it stays zero rather than turning into not-a-numbers.
    NoxVector2D zero;
    EXPECT_FLOAT_EQ(zero.Normalize(), 0);
    EXPECT_EQ(zero, NoxVector2D(0, 0));

    struct Case
    {
        NoxVector2D input;
        float max;
        NoxVector2D expected;
    };
    const std::vector<Case> cases = {
        {{3, 4}, 5, {3, 4}},
        {{3, 4}, 2.5f, {1.5f, 2}},
        {{-6, 8}, 5, {-3, 4}},
    };
    // Truncating scales both components alike and keeps their signs: (-6, 8) has length 10, so a
    // maximum of 5 halves it to (-3, 4).
    for (Case const& c : cases)
    {
        NoxVector2D t = c.input;
        t.Truncate(c.max);
        EXPECT_FLOAT_EQ(t.GetX(), c.expected.GetX());
        EXPECT_FLOAT_EQ(t.GetY(), c.expected.GetY());
    }
}

TEST(NoxVector2D, NaNComponentMakesVectorsUnequal)
{
    NoxVector2D v(std::numeric_limits<float>::quiet_NaN(), 0);
    EXPECT_FALSE(v == v);
    EXPECT_TRUE(v != v);
}

TEST(NoxVector2D, TextFormUsesSixDecimals)
{
    EXPECT_TRUE(NoxVector2D(1.5f, 2).ToUnicode() == "X : 1.500000, Y : 2.000000");
    EXPECT_TRUE(NoxVector2D(-0.25f, 0).ToUnicode() == "X : -0.250000, Y : 0.000000");
}
