#pragma once

#include "NoxVector2D.h"

#include <string>

class NoxMatrix;
class NoxUnicode;

// A 3-D point, direction, scale or velocity. A plain value, copied freely.
class NoxVector3D
{
public:
    NoxVector3D() : m_X(0.0f), m_Y(0.0f), m_Z(0.0f) {}
    NoxVector3D(float x, float y, float z) : m_X(x), m_Y(y), m_Z(z) {}
    NoxVector3D(NoxVector2D const& xy, float z) : m_X(xy.GetX()), m_Y(xy.GetY()), m_Z(z) {}
    NoxVector3D(NoxVector3D const&) = default;
    NoxVector3D& operator=(NoxVector3D const&) = default;
    virtual ~NoxVector3D();

    float GetX() const { return m_X; }
    float GetY() const { return m_Y; }
    float GetZ() const { return m_Z; }
    void SetX(float x) { m_X = x; }
    void SetY(float y) { m_Y = y; }
    void SetZ(float z) { m_Z = z; }
    void Set(float x, float y, float z)
    {
        m_X = x;
        m_Y = y;
        m_Z = z;
    }

    NoxVector3D& operator+=(NoxVector3D const& other)
    {
        m_X += other.m_X;
        m_Y += other.m_Y;
        m_Z += other.m_Z;
        return *this;
    }
    NoxVector3D& operator-=(NoxVector3D const& other)
    {
        m_X -= other.m_X;
        m_Y -= other.m_Y;
        m_Z -= other.m_Z;
        return *this;
    }
    NoxVector3D& operator*=(float scalar)
    {
        m_X *= scalar;
        m_Y *= scalar;
        m_Z *= scalar;
        return *this;
    }
    NoxVector3D& operator/=(float scalar)
    {
        m_X /= scalar;
        m_Y /= scalar;
        m_Z /= scalar;
        return *this;
    }
    NoxVector3D operator+(NoxVector3D const& other) const
    {
        return NoxVector3D(m_X + other.m_X, m_Y + other.m_Y, m_Z + other.m_Z);
    }
    NoxVector3D operator-(NoxVector3D const& other) const
    {
        return NoxVector3D(m_X - other.m_X, m_Y - other.m_Y, m_Z - other.m_Z);
    }
    NoxVector3D operator*(float scalar) const
    {
        return NoxVector3D(m_X * scalar, m_Y * scalar, m_Z * scalar);
    }
    NoxVector3D operator/(float scalar) const
    {
        return NoxVector3D(m_X / scalar, m_Y / scalar, m_Z / scalar);
    }
    bool operator==(NoxVector3D other) const
    {
        return m_X == other.m_X && m_Y == other.m_Y && m_Z == other.m_Z;
    }
    bool operator!=(NoxVector3D other) const { return !(*this == other); }

    float LengthSquared() const { return m_X * m_X + m_Y * m_Y + m_Z * m_Z; }
    float Length() const;
    float Dot(NoxVector3D other) const { return m_X * other.m_X + m_Y * other.m_Y + m_Z * other.m_Z; }
    NoxVector3D Cross(NoxVector3D other) const
    {
        return NoxVector3D(m_Y * other.m_Z - m_Z * other.m_Y, m_Z * other.m_X - m_X * other.m_Z,
                           m_X * other.m_Y - m_Y * other.m_X);
    }

    // Scales to unit length and returns the former length; the zero vector is left as it is and gives 0.
    float Normalize();
    NoxVector3D NormalizedVector() const;
    // Caps the length at maxLength; a shorter vector (or one of undefined length) is left as it is.
    void Truncate(float maxLength);

    NoxVector2D GetVector2D() const { return NoxVector2D(m_X, m_Y); }
    // The 4 x 1 column (x, y, z, w): w is 1 for a point, 0 for a direction.
    NoxMatrix GetHomogeneous(bool isPoint) const;
    // Replaces the vector by its image under a 4 x 4 matrix, without dividing by w.
    // Raises NoxException when the matrix is not 4 x 4.
    void Transform(NoxMatrix const& matrix, bool isPoint);

    void Floor();
    // Halves round down: 2.5 gives 2, -2.5 gives -3.
    void Round();
    // Component-wise maximum (MakeCeil) or minimum (MakeFloor) with the other vector, in place.
    void MakeCeil(NoxVector3D const& other);
    void MakeFloor(NoxVector3D const& other);
    void Negate()
    {
        m_X = -m_X;
        m_Y = -m_Y;
        m_Z = -m_Z;
    }

    // "X : 1.500000, Y : 2.000000, Z : 0.000000"
    NoxUnicode ToUnicode() const;
    // "Vector3D(1.5, 2, 0)"
    std::string ToString() const;

private:
    float m_X;
    float m_Y;
    float m_Z;
};
