/*
 * Covers the matrix type from storage up to inversion: entries are addressed by row and column
 * from 1, kept column by column, and compared by size and value. Small helpers build inputs from
 * readable rows and compare results within a tolerance. Sums and products of unfit sizes raise,
 * while a matrix without an inverse yields zeros. Scale, Rotate and Translate change the matrix in
 * place, each taking effect after the calls before it.
 */
#include "NoxMatrix.h"
#include "NoxInvalidMatrixException.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using testfiles::MessageOf;

namespace
{
// Builds a matrix from rows written as they read.
NoxMatrix FromRows(std::vector<std::vector<float>> const& rows)
{
    // The width comes from the first row, so at least one row is required. A longer row later on
    // would make Set raise, and a shorter one leaves zeros at its end.
    NoxMatrix m(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            m.Set(static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c]);
    return m;
}

NoxMatrix Diagonal(std::vector<float> const& diagonal)
{
    // A new matrix is all zeros, so only the diagonal needs writing.
    NoxMatrix m(static_cast<int>(diagonal.size()), static_cast<int>(diagonal.size()));
    for (size_t i = 0; i < diagonal.size(); ++i)
        m.Set(static_cast<int>(i + 1), static_cast<int>(i + 1), diagonal[i]);
    return m;
}

void ExpectNear(NoxMatrix const& actual, NoxMatrix const& expected, float tolerance = 1e-5f)
{
    // The sizes are asserted because reading expected entries outside its bounds would raise. A
    // failed ASSERT leaves this helper only, and the calling test goes on.
    ASSERT_EQ(actual.GetRowCount(), expected.GetRowCount());
    ASSERT_EQ(actual.GetColumnCount(), expected.GetColumnCount());
    for (int r = 1; r <= actual.GetRowCount(); ++r)
        for (int c = 1; c <= actual.GetColumnCount(); ++c)
            EXPECT_NEAR(actual.Get(r, c), expected.Get(r, c), tolerance)
                << "entry (" << r << ", " << c << ")";
}

// Compared in full with the message of the exception, so any change of wording or punctuation
// there has to be repeated here.
const char* const kProductMessage =
    "To multiply matrices A and B, A must have the same number of columns that B "
    "has rows. But you knew that didn't you ?";
const char* const kSumMessage =
    "Both matrices must be the same size to add them together. Think straight man !";
} // namespace

TEST(NoxMatrix, NewMatricesAreZeroAndDefaultIsFourByFour)
{
    NoxMatrix m;
    EXPECT_EQ(m.GetRowCount(), 4);
    EXPECT_EQ(m.GetColumnCount(), 4);
    EXPECT_EQ(m, NoxMatrix(4, 4));
    NoxMatrix wide(2, 3);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(wide.GetValues()[i], 0.0f);
}

// Entry (r, c) sits at (c - 1) * rows + (r - 1). In a 4 x 4 matrix (1, 2) lands at index 4 and (2,
// 1) at index 1, and in a 3 x 2 matrix (3, 2) lands at 3 + 2 = 5. The tall case shows that the
// step is the row count, not a fixed 4.
TEST(NoxMatrix, EntriesAreStoredColumnByColumn)
{
    NoxMatrix m;
    m.Set(1, 2, 5);
    EXPECT_EQ(m.GetValues()[4], 5);
    m.Set(2, 1, 7);
    EXPECT_EQ(m.GetValues()[1], 7);
    EXPECT_EQ(m.Get(1, 2), 5);

    NoxMatrix tall(3, 2);
    tall.Set(3, 2, 9);
    EXPECT_EQ(tall.GetValues()[5], 9);
}

TEST(NoxMatrix, EntriesOutsideTheMatrixAreRefused)
{
    // With one column, (1, 2) would fall just past the last value. Row 0 is refused as well
    // because counting starts at 1.
    NoxMatrix m(4, 1);
    EXPECT_THROW(m.Get(1, 2), NoxInvalidMatrixException);
    EXPECT_THROW(m.Get(0, 1), NoxInvalidMatrixException);
    EXPECT_THROW(m.Set(5, 1, 1.0f), NoxInvalidMatrixException);
}

TEST(NoxMatrix, CopiesAreDeepAndAssignmentTakesTheOtherSize)
{
    NoxMatrix a = NoxMatrix::CreateIdentity(4);
    NoxMatrix b(a);
    b.Set(1, 1, 3);
    EXPECT_EQ(a.Get(1, 1), 1);

    NoxMatrix column(4, 1);
    column.Set(2, 1, 8);
    // The target shrinks from 4 x 4 to 4 x 1, so assignment replaces the size together with the
    // entries.
    b = column;
    EXPECT_EQ(b.GetRowCount(), 4);
    EXPECT_EQ(b.GetColumnCount(), 1);
    EXPECT_EQ(b.Get(2, 1), 8);
    EXPECT_FALSE(NoxMatrix(4, 4) == NoxMatrix(4, 1));
    EXPECT_TRUE(NoxMatrix(4, 4) != NoxMatrix(4, 1));
}

// NaN is unequal to itself, so equality may not take a shortcut when both sides are the same
// object.
TEST(NoxMatrix, NaNEntryIsNeverEqual)
{
    NoxMatrix m(2, 2);
    m.Set(1, 1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(m == m);
    EXPECT_TRUE(m != m);
}

TEST(NoxMatrix, ScalarAndSumAndClear)
{
    NoxMatrix a = FromRows({{1, 2}, {3, 4}});
    EXPECT_EQ(a * 2.0f, FromRows({{2, 4}, {6, 8}}));
    EXPECT_EQ(a + a, FromRows({{2, 4}, {6, 8}}));
    // The compound operators return the matrix itself, which lets them be chained: three times a
    // plus a gives four times a.
    NoxMatrix b(a);
    (b *= 3) += a;
    EXPECT_EQ(b, FromRows({{4, 8}, {12, 16}}));
    b.Clear();
    EXPECT_EQ(b, NoxMatrix(2, 2));
}

TEST(NoxMatrix, SumOfDifferentSizesRaisesAndChangesNothing)
{
    NoxMatrix a = FromRows({{1, 2}, {3, 4}});
    // A snapshot taken before the failing sums. The size check has to come before the first
    // addition, or a would be left partly changed.
    NoxMatrix before(a);
    EXPECT_EQ(MessageOf<NoxInvalidMatrixException>([&] { a += NoxMatrix(2, 3); }), kSumMessage);
    EXPECT_EQ(MessageOf<NoxInvalidMatrixException>([&] { a + NoxMatrix(3, 2); }), kSumMessage);
    EXPECT_EQ(a, before);
}

TEST(NoxMatrix, ProductNeedsMatchingInnerSizes)
{
    NoxMatrix column(4, 1);
    column.Set(1, 1, 1);
    column.Set(2, 1, 2);
    column.Set(3, 1, 3);
    column.Set(4, 1, 1);
    EXPECT_EQ(NoxMatrix::CreateIdentity(4) * column, column);
    // A 4 x 1 matrix has one column against four rows, so swapping the operands of the product
    // above turns a valid call into an error.
    EXPECT_EQ(MessageOf<NoxInvalidMatrixException>([&] { column* NoxMatrix::CreateIdentity(4); }),
              kProductMessage);

    // The first entry of a * b is 1 * 7 + 2 * 9 + 3 * 11 = 58. Multiplied the other way round, the
    // result is 3 x 3 and not 2 x 2, which shows that the outer sizes are taken from the right
    // operands.
    NoxMatrix a = FromRows({{1, 2, 3}, {4, 5, 6}});
    NoxMatrix b = FromRows({{7, 8}, {9, 10}, {11, 12}});
    EXPECT_EQ(a * b, FromRows({{58, 64}, {139, 154}}));
    EXPECT_EQ(b * a, FromRows({{39, 54, 69}, {49, 68, 87}, {59, 82, 105}}));
}

TEST(NoxMatrix, InverseCases)
{
    struct Case
    {
        const char* name;
        NoxMatrix input;
        NoxMatrix expected;
    };
    // Input without an inverse gives a zero matrix of its own size and does not raise: so for a
    // zero column, a non-square shape and rows where 1 * 4 - 2 * 2 = 0. The row exchange case has
    // a zero first pivot but is invertible. The general case has determinant 2 * 11 - 1 * 4 = 18,
    // hence the denominators.
    const std::vector<Case> cases = {
        {"diagonal", Diagonal({2, 4, 1, 1}), Diagonal({0.5f, 0.25f, 1, 1})},
        {"zero column", FromRows({{1, 0, 2, 3}, {4, 0, 5, 6}, {7, 0, 8, 9}, {1, 0, 1, 1}}), NoxMatrix(4, 4)},
        {"not square", FromRows({{1, 2, 3}, {4, 5, 6}}), NoxMatrix(2, 3)},
        {"row exchange", FromRows({{0, 1}, {1, 0}}), FromRows({{0, 1}, {1, 0}})},
        {"dependent rows", FromRows({{1, 2}, {2, 4}}), NoxMatrix(2, 2)},
        {"general", FromRows({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}),
         FromRows({{11.0f / 18, -2.0f / 9, 1.0f / 18},
                   {-2.0f / 9, 4.0f / 9, -1.0f / 9},
                   {1.0f / 18, -1.0f / 9, 5.0f / 18}})},
        {"empty", NoxMatrix(0, 0), NoxMatrix(0, 0)},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectNear(c.input.ComputeInvert(), c.expected);
    }
}

TEST(NoxMatrix, InverseUndoesATransform)
{
    NoxMatrix m = NoxMatrix::CreateIdentity(4);
    m.Scale(NoxVector3D(2, 3, 1));
    m.Rotate(30);
    m.Translate(NoxVector3D(5, -7, 2));
    // Rounding in the trigonometry and the elimination rules out exact equality, so the product is
    // compared within the tolerance.
    ExpectNear(m * m.ComputeInvert(), NoxMatrix::CreateIdentity(4));
}

// The angle is in degrees. Column 1 holds the image of the x axis, so a 1 in row 2 means that x
// turns into y, and the -1 in row 1 of column 2 sends y to negative x.
TEST(NoxMatrix, RotateTurnsXTowardY)
{
    NoxMatrix m = NoxMatrix::CreateIdentity(4);
    m.Rotate(90);
    EXPECT_EQ(m.Get(2, 1), 1);
    EXPECT_EQ(m.Get(1, 2), -1);
    // The float cosine of a quarter turn is not exactly 0.
    EXPECT_EQ(m.Get(1, 1), std::cos(90.0f * 0.0174532924f));
    EXPECT_NE(m.Get(1, 1), 0.0f);
    EXPECT_NEAR(m.Get(1, 1), -4.37e-8f, 1e-9f);
    EXPECT_EQ(m.Get(2, 2), m.Get(1, 1));
}

TEST(NoxMatrix, TranslateAddsToTheTranslationColumn)
{
    NoxMatrix m = NoxMatrix::CreateIdentity(4);
    m.Translate(NoxVector3D(1, 2, 3));
    // A second call adds to the first and does not replace it: 1 + 1, 2 + 2 and 3 + 3. The corner
    // entry (4, 4) stays 1.
    m.Translate(NoxVector3D(1, 2, 3));
    EXPECT_EQ(m.Get(1, 4), 2);
    EXPECT_EQ(m.Get(2, 4), 4);
    EXPECT_EQ(m.Get(3, 4), 6);
    EXPECT_EQ(m.Get(4, 4), 1);

    NoxMatrix column(4, 1);
    // The offset is written to column 4, which a 4 x 1 matrix does not have.
    EXPECT_THROW(column.Translate(NoxVector3D(1, 2, 3)), NoxInvalidMatrixException);
}

TEST(NoxMatrix, ScaleRotateTranslateApplyInCallOrder)
{
    NoxMatrix m = NoxMatrix::CreateIdentity(4);
    m.Scale(NoxVector3D(2, 2, 2));
    m.Rotate(90);
    m.Translate(NoxVector3D(10, 0, 0));
    // (1, 0, 0) scaled to (2, 0, 0), turned to (0, 2, 0), moved to (10, 2, 0).
    NoxVector3D p(1, 0, 0);
    p.Transform(m, true);
    EXPECT_NEAR(p.GetX(), 10, 1e-5f);
    EXPECT_NEAR(p.GetY(), 2, 1e-5f);
    EXPECT_NEAR(p.GetZ(), 0, 1e-5f);

    // Scaling after the translation also scales the offset: it acts on the left.
    NoxMatrix late = NoxMatrix::CreateIdentity(4);
    late.Translate(NoxVector3D(1, 0, 0));
    // Acting on the left multiplies the whole first row by 3, so the stored offset of 1 becomes 3.
    late.Scale(NoxVector3D(3, 1, 1));
    EXPECT_EQ(late.Get(1, 4), 3);
}

TEST(NoxMatrix, ScaleAndRotateNeedFourRows)
{
    // Scaling multiplies by a 4 x 4 matrix from the left, which asks for four rows but no
    // particular number of columns. A homogeneous point therefore works, while the 3 x 3 matrix
    // below is refused and stays as it was.
    NoxMatrix column = NoxVector3D(1, 2, 3).GetHomogeneous(true);
    column.Scale(NoxVector3D(2, 3, 4));
    EXPECT_EQ(column.Get(1, 1), 2);
    EXPECT_EQ(column.Get(2, 1), 6);
    EXPECT_EQ(column.Get(3, 1), 12);
    EXPECT_EQ(column.Get(4, 1), 1);

    NoxMatrix small = NoxMatrix::CreateIdentity(3);
    EXPECT_EQ(MessageOf<NoxInvalidMatrixException>([&] { small.Scale(NoxVector3D(2, 2, 2)); }),
              kProductMessage);
    EXPECT_EQ(MessageOf<NoxInvalidMatrixException>([&] { small.Rotate(45); }), kProductMessage);
    EXPECT_EQ(small, NoxMatrix::CreateIdentity(3));
}

// Matrices up to 4 x 4 keep their entries inline, larger ones on the heap: assignments between the two
// kinds and arithmetic on the larger kind keep every entry.
TEST(NoxMatrix, SmallAndLargeMatricesCopyAndCompute)
{
    // Five by five is 25 entries, more than the 16 that fit inline.
    NoxMatrix large = Diagonal({1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
    NoxMatrix small = NoxMatrix::CreateIdentity(2);
    NoxMatrix copy(large);
    EXPECT_EQ(copy, large);
    // Writing to the copy must not reach the original, which would happen if both used the same
    // heap block.
    copy.Set(5, 5, 7.0f);
    EXPECT_EQ(large.Get(5, 5), 5.0f);
    ExpectNear(large * large.ComputeInvert(), NoxMatrix::CreateIdentity(5));
    // From heap to inline storage. Index 3 is the last value of the 2 x 2 result, so the entries
    // were laid out again for the smaller size.
    copy = small;
    EXPECT_EQ(copy, small);
    EXPECT_EQ(copy.GetRowCount(), 2);
    EXPECT_EQ(copy.GetValues()[3], 1.0f);
    // The opposite direction, from inline to heap. The sum that follows gives 3 + 3 = 6 at (3, 3).
    small = large;
    EXPECT_EQ(small.Get(4, 4), 4.0f);
    EXPECT_EQ((small + large).Get(3, 3), 6.0f);
    // Clear zeroes the entries but keeps the size, so row 6 is still out of bounds afterwards.
    small.Clear();
    EXPECT_EQ(small, NoxMatrix(5, 5));
    EXPECT_EQ(MessageOf<NoxInvalidMatrixException>([&] { small.Set(6, 1, 1.0f); }),
              "You tried to access a matrix entry out of its bounds");
}
