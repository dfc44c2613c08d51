/*
 * Checks the three-component float vector, from arithmetic and measures to rounding, matrix
 * transforms and text forms. Expected values are mostly worked by hand and compared through
 * ExpectVector; tables of cases cover normalising, truncating and ToString. Methods that change
 * the vector in place are run on a local copy, so a table's input stays as written.
 */
#include "NoxVector3D.h"
#include "NoxException.h"
#include "NoxMatrix.h"
#include "NoxUnicode.h"
#include "TestMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
const float kNaN = std::numeric_limits<float>::quiet_NaN();
} // namespace

TEST(NoxVector3D, ArithmeticIsComponentWise)
{
    NoxVector3D a(1, 2, 3);
    NoxVector3D b(4, -5, 0.5f);
    ExpectVector(a + b, 5, -3, 3.5f);
    ExpectVector(a - b, -3, 7, 2.5f);
    ExpectVector(a * 2, 2, 4, 6);
    ExpectVector(a / 2, 0.5f, 1, 1.5f);

    // Both chains change c itself: (1, 2, 3) becomes (5, -3, 3.5), then (4, -4, 2.5) after the
    // subtraction; times 2 and over 4 halves that.
    NoxVector3D c(a);
    (c += b) -= NoxVector3D(1, 1, 1);
    ExpectVector(c, 4, -4, 2.5f);
    (c *= 2) /= 4;
    ExpectVector(c, 2, -2, 1.25f);

    // Division by zero is not caught or replaced: it follows float arithmetic, and 1 / 0 is
    // infinite.
    NoxVector3D byZero = a / 0.0f;
    EXPECT_TRUE(std::isinf(byZero.GetX()));
    ExpectVector(NoxVector3D(NoxVector2D(7, 8), 9), 7, 8, 9);
    EXPECT_EQ(a.GetVector2D(), NoxVector2D(1, 2));
}

TEST(NoxVector3D, MeasuresAndCrossProduct)
{
    NoxVector3D v(2, 3, 6);
    EXPECT_FLOAT_EQ(v.LengthSquared(), 49);
    EXPECT_FLOAT_EQ(v.Length(), 7);
    // 2 * 1 + 3 * -1 + 6 * 2 = 11.
    EXPECT_FLOAT_EQ(v.Dot(NoxVector3D(1, -1, 2)), 11);
    // x cross y gives +z, and swapping the operands flips the sign; code that derives normals
    // depends on this order.
    ExpectVector(NoxVector3D(1, 0, 0).Cross(NoxVector3D(0, 1, 0)), 0, 0, 1);
    ExpectVector(NoxVector3D(0, 1, 0).Cross(NoxVector3D(1, 0, 0)), 0, 0, -1);
}

TEST(NoxVector3D, NormalizeReturnsFormerLengthAndLeavesZeroAlone)
{
    struct Case
    {
        NoxVector3D input;
        NoxVector3D expected;
        float length;
    };
    const std::vector<Case> cases = {
        {{0, 0, 2}, {0, 0, 1}, 2},
        {{3, 4, 0}, {0.6f, 0.8f, 0}, 5},
        {{0, 0, 0}, {0, 0, 0}, 0},
    };
    for (Case const& c : cases)
    {
        // The copying form is taken first, from the constant input, so that both forms are held to
        // the same expected vector.
        NoxVector3D copy = c.input.NormalizedVector();
        NoxVector3D v = c.input;
        EXPECT_FLOAT_EQ(v.Normalize(), c.length);
        ExpectVector(v, c.expected.GetX(), c.expected.GetY(), c.expected.GetZ());
        ExpectVector(copy, c.expected.GetX(), c.expected.GetY(), c.expected.GetZ());
    }
    // NormalizedVector works on a copy: dropping its result must leave the vector at length 2.
    NoxVector3D original(0, 0, 2);
    original.NormalizedVector();
    ExpectVector(original, 0, 0, 2);
}

TEST(NoxVector3D, TruncateCapsOnlyLongerVectors)
{
    struct Case
    {
        NoxVector3D input;
        float max;
        NoxVector3D expected;
    };
    const std::vector<Case> cases = {
        {{3, 4, 0}, 5, {3, 4, 0}}, // exactly the maximum: unchanged
        {{3, 4, 0}, 2.5f, {1.5f, 2, 0}},
        {{3, 4, 0}, 10, {3, 4, 0}},
        {{0, 0, 0}, 0, {0, 0, 0}},
    };
    for (Case const& c : cases)
    {
        NoxVector3D v = c.input;
        v.Truncate(c.max);
        ExpectVector(v, c.expected.GetX(), c.expected.GetY(), c.expected.GetZ());
    }
    // The length of this vector is not a number either, so no comparison can find it longer than
    // the maximum. It must stay as it is: scaling it would turn the valid y of 1 into not-a-number
    // as well.
    NoxVector3D undefined(kNaN, 1, 1);
    undefined.Truncate(0.5f);
    EXPECT_TRUE(std::isnan(undefined.GetX()));
    EXPECT_FLOAT_EQ(undefined.GetY(), 1);
}

TEST(NoxVector3D, FloorAndRoundWithHalvesGoingDown)
{
    // Halves go towards minus infinity: 2.5 becomes 2 and -2.5 becomes -3. std::round, which takes
    // halves away from zero, would give 3 for the first, so it cannot stand in here.
    NoxVector3D rounded(2.5f, -2.5f, 2.6f);
    rounded.Round();
    ExpectVector(rounded, 2, -3, 3);

    NoxVector3D more(-2.6f, 0.4f, -0.5f);
    more.Round();
    ExpectVector(more, -3, 0, -1);

    NoxVector3D floored(-0.5f, 1.9f, 3);
    floored.Floor();
    ExpectVector(floored, -1, 1, 3);
}

TEST(NoxVector3D, MakeCeilAndMakeFloorAreComponentWise)
{
    // Despite the names nothing is rounded: MakeCeil keeps the larger of each pair of components,
    // and MakeFloor the smaller.
    NoxVector3D ceil(1, 5, 3);
    ceil.MakeCeil(NoxVector3D(2, 4, 3));
    ExpectVector(ceil, 2, 5, 3);

    NoxVector3D floor(1, 5, 3);
    floor.MakeFloor(NoxVector3D(2, 4, 3));
    ExpectVector(floor, 1, 4, 3);
}

TEST(NoxVector3D, NegateAndExactComparison)
{
    NoxVector3D v(0, 1, -2);
    v.Negate();
    // Negating 0 gives -0, which compares equal to 0, so only the sign bit shows that x was
    // negated too.
    EXPECT_TRUE(std::signbit(v.GetX()));
    ExpectVector(v, 0, -1, 2);
    EXPECT_TRUE(v == NoxVector3D(0, -1, 2));
    EXPECT_FALSE(v != NoxVector3D(0, -1, 2));

    NoxVector3D withNaN(kNaN, 0, 0);
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(withNaN != withNaN);
    // Equality has no tolerance: a difference of 0.0001 in one component is enough to make vectors
    // unequal.
    EXPECT_TRUE(NoxVector3D(1, 2, 3) != NoxVector3D(1, 2, 3.0001f));
}

TEST(NoxVector3D, TransformPointsAndDirections)
{
    // The flag says whether the translation applies: a point moves by 10 along x, while a
    // direction keeps its value.
    NoxMatrix moved = NoxMatrix::CreateIdentity(4);
    moved.Translate(NoxVector3D(10, 0, 0));

    NoxVector3D point(1, 2, 3);
    point.Transform(moved, true);
    ExpectVector(point, 11, 2, 3);

    NoxVector3D direction(1, 2, 3);
    direction.Transform(moved, false);
    ExpectVector(direction, 1, 2, 3);

    NoxVector3D untouched(1, 2, 3);
    // A matrix of the wrong size is refused before any component is written, so the vector keeps
    // its value after the exception.
    EXPECT_THROW(untouched.Transform(NoxMatrix(4, 1), true), NoxException);
    ExpectVector(untouched, 1, 2, 3);
}

TEST(NoxVector3D, HomogeneousColumnCarriesW)
{
    NoxMatrix direction = NoxVector3D(1, 2, 3).GetHomogeneous(false);
    // The size is asserted first, since the reads below index rows and columns from 1 and go up to
    // row 4.
    ASSERT_EQ(direction.GetRowCount(), 4);
    ASSERT_EQ(direction.GetColumnCount(), 1);
    EXPECT_EQ(direction.Get(1, 1), 1);
    EXPECT_EQ(direction.Get(2, 1), 2);
    EXPECT_EQ(direction.Get(3, 1), 3);
    EXPECT_EQ(direction.Get(4, 1), 0);
    EXPECT_EQ(NoxVector3D(1, 2, 3).GetHomogeneous(true).Get(4, 1), 1);
}

TEST(NoxVector3D, ToStringUsesShortestGeneralForm)
{
    struct Case
    {
        NoxVector3D input;
        std::string expected;
    };
    // Numbers keep six significant digits and drop trailing zeros: 1234567 turns into 1.23457e+06,
    // while 100000 still fits without an exponent.
    const std::vector<Case> cases = {
        {{1.5f, 2, 0}, "Vector3D(1.5, 2, 0)"},
        {{-0.25f, 1234567, 0.0000001f}, "Vector3D(-0.25, 1.23457e+06, 1e-07)"},
        {{100000, 0.1f, -3}, "Vector3D(100000, 0.1, -3)"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.input.ToString(), c.expected);
}

TEST(NoxVector3D, TextFormUsesSixDecimals)
{
    EXPECT_TRUE(NoxVector3D(1.5f, 2, -3).ToUnicode() == "X : 1.500000, Y : 2.000000, Z : -3.000000");
}
