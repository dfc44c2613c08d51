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

    int GetRowCount() const { return m_Rows; }
    int GetColumnCount() const { return m_Columns; }
    // Row and column from 1. An entry outside the matrix raises NoxInvalidMatrixException.
    float Get(int row, int column) const;
    void Set(int row, int column, float value);
    // The column-major entries themselves.
    float const* GetValues() const { return m_Values.data(); }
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
    float& At(int row, int column) { return m_Values[(column - 1) * m_Rows + (row - 1)]; }
    float At(int row, int column) const { return m_Values[(column - 1) * m_Rows + (row - 1)]; }
    void CheckIndex(int row, int column) const;

    int m_Rows;
    int m_Columns;
    std::vector<float> m_Values;
};
