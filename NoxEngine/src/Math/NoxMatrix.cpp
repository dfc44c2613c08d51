/*
 * Does arithmetic on float matrices whose size is chosen at construction. Entries are addressed
 * from 1 as (row, column) and stored column after column, in the object itself up to InlineCount
 * values and in m_Large beyond that. Values() lets the element-wise operators ignore which of the
 * two is in use. Translate, Scale and Rotate act as products from the left, so each takes effect
 * after whatever the matrix already does to a column vector.
 */
#include "NoxMatrix.h"

#include "NoxInvalidMatrixException.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{
// Stops a debug build on a negative size; with assertions disabled the size becomes 0 and the
// matrix is empty.
int NonNegative(int count)
{
    assert(count >= 0 && "a matrix size cannot be negative");
    return count < 0 ? 0 : count;
}
} // namespace

NoxMatrix::NoxMatrix() : NoxMatrix(4, 4) {}

// Every entry starts at zero in either storage. CreateIdentity and ComputeInvert count on that and
// write only the entries that differ.
NoxMatrix::NoxMatrix(int rows, int columns)
    : m_Rows(NonNegative(rows)), m_Columns(NonNegative(columns)), m_Small()
{
    if (ValueCount() > InlineCount)
        m_Large.assign(ValueCount(), 0.0f);
}

NoxMatrix::~NoxMatrix() = default;

NoxMatrix NoxMatrix::CreateIdentity(unsigned int size)
{
    NoxMatrix identity(static_cast<int>(size), static_cast<int>(size));
    for (int i = 1; i <= identity.m_Rows; ++i)
        identity.At(i, i) = 1.0f;
    return identity;
}

namespace
{
// The identity is symmetric, so this table reads the same by rows or by columns.
constexpr float kIdentity4[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
} // namespace

void NoxMatrix::LoadIdentity4()
{
    // Only a 4 x 4 matrix held in m_Small can be overwritten in place; another shape is replaced
    // as a whole and becomes 4 x 4.
    if (m_Rows != 4 || m_Columns != 4 || !m_Large.empty())
    {
        *this = CreateIdentity(4);
        return;
    }
    std::memcpy(m_Small, kIdentity4, sizeof(kIdentity4));
}

bool NoxMatrix::IsIdentity4() const
{
    // Bit for bit: a negative zero makes it another matrix here, which only costs the caller a product.
    return m_Rows == 4 && m_Columns == 4 && std::memcmp(Values(), kIdentity4, sizeof(kIdentity4)) == 0;
}

void NoxMatrix::ThrowOutOfBounds()
{
    throw NoxInvalidMatrixException("You tried to access a matrix entry out of its bounds", __FILE__, __LINE__);
}

void NoxMatrix::Clear()
{
    float* values = Values();
    for (size_t i = 0; i < ValueCount(); ++i)
        values[i] = 0.0f;
}

NoxMatrix& NoxMatrix::operator*=(float scalar)
{
    float* values = Values();
    for (size_t i = 0; i < ValueCount(); ++i)
        values[i] *= scalar;
    return *this;
}

NoxMatrix NoxMatrix::operator*(float scalar) const
{
    NoxMatrix result(*this);
    result *= scalar;
    return result;
}

NoxMatrix& NoxMatrix::operator+=(NoxMatrix const& other)
{
    // Checked before the first addition, so a refused call leaves this matrix unchanged.
    if (m_Rows != other.m_Rows || m_Columns != other.m_Columns)
        throw NoxInvalidMatrixException(
            "Both matrices must be the same size to add them together. Think straight man !", __FILE__,
            __LINE__);
    float* values = Values();
    float const* others = other.Values();
    for (size_t i = 0; i < ValueCount(); ++i)
        values[i] += others[i];
    return *this;
}

NoxMatrix NoxMatrix::operator+(NoxMatrix const& other) const
{
    NoxMatrix result(*this);
    result += other;
    return result;
}

// Applied to a column vector, the product does other first and this matrix second. The result is a
// separate object, so either operand may also be the target of the assignment, as in Rotate.
NoxMatrix NoxMatrix::operator*(NoxMatrix const& other) const
{
    if (m_Columns != other.m_Rows)
        throw NoxInvalidMatrixException(
            "To multiply matrices A and B, A must have the same number of columns "
            "that B has rows. But you knew that didn't you ?",
            __FILE__, __LINE__);
    NoxMatrix result(m_Rows, other.m_Columns);
    // The check above already ties other.m_Rows to m_Columns, so both operands are 4 x 4 here.
    if (m_Rows == 4 && m_Columns == 4 && other.m_Columns == 4)
    {
        // Every drawn object takes one of these; the same sums in the same order as below.
        float const* a = m_Small;
        float const* b = other.m_Small;
        float* r = result.m_Small;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
            {
                float sum = 0.0f;
                sum += a[i] * b[4 * j];
                sum += a[4 + i] * b[4 * j + 1];
                sum += a[8 + i] * b[4 * j + 2];
                sum += a[12 + i] * b[4 * j + 3];
                // Row i + 1 of column j + 1. For i = 1 and j = 2, r[9] is a[1] * b[8] + a[5] *
                // b[9] + a[9] * b[10] + a[13] * b[11].
                r[4 * j + i] = sum;
            }
        return result;
    }
    for (int j = 1; j <= other.m_Columns; ++j)
    {
        for (int i = 1; i <= m_Rows; ++i)
        {
            float sum = 0.0f;
            for (int k = 1; k <= m_Columns; ++k)
                sum += At(i, k) * other.At(k, j);
            result.At(i, j) = sum;
        }
    }
    return result;
}

bool NoxMatrix::operator==(NoxMatrix const& other) const
{
    if (m_Rows != other.m_Rows || m_Columns != other.m_Columns)
        return false;
    float const* values = Values();
    float const* others = other.Values();
    for (size_t i = 0; i < ValueCount(); ++i)
    {
        // Exact comparison without tolerance. A NaN makes a matrix unequal even to itself, and a
        // negative zero equals zero, unlike in IsIdentity4.
        if (!(values[i] == others[i]))
            return false;
    }
    return true;
}

// Returns an all-zero matrix, not an exception, when the matrix is not square or a column offers
// no pivot. For rows (0, 2) and (4, 0), the first column forces a swap, the scales are 0.25 and
// 0.5, and the inverse has rows (0, 0.25) and (0.5, 0).
NoxMatrix NoxMatrix::ComputeInvert() const
{
    NoxMatrix result(m_Rows, m_Columns);
    if (m_Rows != m_Columns)
        return result;

    // Gauss-Jordan on [this | identity]; the right half ends up holding the inverse.
    const int n = m_Rows;
    NoxMatrix work(n, 2 * n);
    for (int r = 1; r <= n; ++r)
    {
        for (int c = 1; c <= n; ++c)
            work.At(r, c) = At(r, c);
        work.At(r, n + r) = 1.0f;
    }

    for (int c = 1; c <= n; ++c)
    {
        // Partial pivoting: the largest magnitude wins, the first row on ties; a NaN never compares greater.
        int pivot = 0;
        float pivotMagnitude = 0.0f;
        // Rows above c already hold their finished pivots, so the search must not reach back to
        // them.
        for (int r = c; r <= n; ++r)
        {
            float magnitude = std::fabs(work.At(r, c));
            if (magnitude > pivotMagnitude)
            {
                pivot = r;
                pivotMagnitude = magnitude;
            }
        }
        if (pivot == 0)
            return result;

        if (pivot != c)
        {
            // Swaps across both halves, so that the right half records the exchange too.
            for (int k = 1; k <= 2 * n; ++k)
                std::swap(work.At(c, k), work.At(pivot, k));
        }

        // Read before the loop, which overwrites the pivot itself when k reaches c. The factor
        // below is taken out beforehand for the same reason.
        float scale = 1.0f / work.At(c, c);
        for (int k = 1; k <= 2 * n; ++k)
            work.At(c, k) *= scale;

        for (int r = 1; r <= n; ++r)
        {
            if (r == c)
                continue;
            float factor = -work.At(r, c);
            for (int k = 1; k <= 2 * n; ++k)
                work.At(r, k) += work.At(c, k) * factor;
        }
    }

    for (int i = 1; i <= n; ++i)
    {
        for (int j = 1; j <= n; ++j)
            result.At(i, j) = work.At(i, n + j);
    }
    return result;
}

void NoxMatrix::Translate(NoxVector3D const& offset)
{
    if (m_Rows != 4 || m_Columns != 4)
        throw NoxInvalidMatrixException("You tried to translate a matrix that is not 4 x 4", __FILE__,
                                        __LINE__);
    // Adding to the fourth column equals a translation product from the left as long as the last
    // row is (0, 0, 0, 1): an x offset of 5 moved by 2 becomes 7.
    At(1, 4) += offset.GetX();
    At(2, 4) += offset.GetY();
    At(3, 4) += offset.GetZ();
}

void NoxMatrix::Scale(NoxVector3D const& factors)
{
    if (m_Rows == 4)
    {
        // The product with diag(x, y, z, 1) on the left: each of the first three rows times its factor.
        float const scale[3] = {factors.GetX(), factors.GetY(), factors.GetZ()};
        float* values = Values();
        for (int column = 0; column < m_Columns; ++column, values += 4)
        {
            // Adding 0.0f turns a negative zero into a positive one, as the sums in operator* do;
            // IsIdentity4 compares bits and would notice the difference.
            values[0] = 0.0f + scale[0] * values[0];
            values[1] = 0.0f + scale[1] * values[1];
            values[2] = 0.0f + scale[2] * values[2];
        }
        return;
    }
    // Reached when the row count is not 4, where the product below raises because the sizes do not
    // fit.
    NoxMatrix scaling = CreateIdentity(4);
    scaling.At(1, 1) = factors.GetX();
    scaling.At(2, 2) = factors.GetY();
    scaling.At(3, 3) = factors.GetZ();
    *this = scaling * *this;
}

// Turns about the z axis, from x towards y for a positive angle: 90 degrees takes (1, 0, 0) to
// about (0, 1, 0). A translation already in the matrix is turned along. Without four rows the
// product raises.
void NoxMatrix::Rotate(float degrees)
{
    const float radians = degrees * 0.0174532924f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    NoxMatrix rotation = CreateIdentity(4);
    rotation.At(1, 1) = cosine;
    rotation.At(1, 2) = -sine;
    rotation.At(2, 1) = sine;
    rotation.At(2, 2) = cosine;
    *this = rotation * *this;
}
