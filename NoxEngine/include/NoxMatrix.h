#pragma once

#include "NoxVector3D.h"

#include <vector>

// A matrix of any size, rows and columns counted from 1. Entries are stored column by column, the order
// in which 4 x 4 matrices go to the shaders. Points are columns: M maps p to M x p.
class NoxMatrix
{
public:
    // 4 x 4, all entries 0.
    NoxMatrix();
    // All entries 0.
    NoxMatrix(int rows, int columns);
    NoxMatrix(NoxMatrix const& other) = default;
    // Re-uses the storage when the sizes match, so per-frame assignments do not allocate.
    NoxMatrix& operator=(NoxMatrix const& other) = default;
    virtual ~NoxMatrix();

    static NoxMatrix CreateIdentity(unsigned int size);
    // Makes this the 4 x 4 identity, in place when it is 4 x 4 already.
    void LoadIdentity4();
    // Whether this is the 4 x 4 identity.
    bool IsIdentity4() const;

    int GetRowCount() const { return m_Rows; }
    int GetColumnCount() const { return m_Columns; }
    // Row and column from 1. An entry outside the matrix raises NoxInvalidMatrixException.
    float Get(int row, int column) const
    {
        CheckIndex(row, column);
        return At(row, column);
    }
    void Set(int row, int column, float value)
    {
        CheckIndex(row, column);
        At(row, column) = value;
    }
    // The column-major entries themselves.
    float const* GetValues() const { return Values(); }
    void Clear();

    NoxMatrix& operator*=(float scalar);
    NoxMatrix operator*(float scalar) const;
    // Sums need equal sizes and products matching inner sizes, else NoxInvalidMatrixException.
    NoxMatrix& operator+=(NoxMatrix const& other);
    NoxMatrix operator+(NoxMatrix const& other) const;
    NoxMatrix operator*(NoxMatrix const& other) const;
    bool operator==(NoxMatrix const& other) const;
    bool operator!=(NoxMatrix const& other) const { return !(*this == other); }

    // The inverse, or a zero matrix of this size when it is not square or singular.
    NoxMatrix ComputeInvert() const;

    // These act on the left: each adds a transform applied after the ones already held, so
    // scale, then rotate, then translate builds a usual model matrix.
    void Translate(NoxVector3D const& offset);
    void Scale(NoxVector3D const& factors);
    // Degrees about z; a positive angle turns x toward y.
    void Rotate(float degrees);

private:
    static constexpr size_t InlineCount = 16;

    float* Values() { return m_Large.empty() ? m_Small : m_Large.data(); }
    float const* Values() const { return m_Large.empty() ? m_Small : m_Large.data(); }
    size_t ValueCount() const { return static_cast<size_t>(m_Rows) * static_cast<size_t>(m_Columns); }
    float& At(int row, int column) { return Values()[(column - 1) * m_Rows + (row - 1)]; }
    float At(int row, int column) const { return Values()[(column - 1) * m_Rows + (row - 1)]; }
    void CheckIndex(int row, int column) const
    {
        if (row < 1 || row > m_Rows || column < 1 || column > m_Columns)
            ThrowOutOfBounds();
    }
    [[noreturn]] static void ThrowOutOfBounds();

    int m_Rows;
    int m_Columns;
    // Up to 4 x 4 the entries live in the matrix itself, so an object's matrices are read without
    // following a pointer each; larger matrices keep theirs on the heap.
    float m_Small[InlineCount];
    std::vector<float> m_Large;
};
