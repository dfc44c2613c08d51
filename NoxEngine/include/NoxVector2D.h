#pragma once

class NoxUnicode;

// A 2-D point, size, screen position or texture coordinate. A plain value, copied freely.
class NoxVector2D
{
public:
    static const NoxVector2D ZERO;

    NoxVector2D() : m_X(0.0f), m_Y(0.0f) {}
    NoxVector2D(float x, float y) : m_X(x), m_Y(y) {}
    NoxVector2D(NoxVector2D const&) = default;
    NoxVector2D& operator=(NoxVector2D const&) = default;
    virtual ~NoxVector2D();

    float GetX() const { return m_X; }
    float GetY() const { return m_Y; }
    void SetX(float x) { m_X = x; }
    void SetY(float y) { m_Y = y; }
    void Set(float x, float y)
    {
        m_X = x;
        m_Y = y;
    }

    NoxVector2D& operator+=(NoxVector2D const& other)
    {
        m_X += other.m_X;
        m_Y += other.m_Y;
        return *this;
    }
    NoxVector2D& operator-=(NoxVector2D const& other)
    {
        m_X -= other.m_X;
        m_Y -= other.m_Y;
        return *this;
    }
    NoxVector2D& operator*=(float scalar)
    {
        m_X *= scalar;
        m_Y *= scalar;
        return *this;
    }
    NoxVector2D& operator/=(float scalar)
    {
        m_X /= scalar;
        m_Y /= scalar;
        return *this;
    }
    NoxVector2D operator+(NoxVector2D const& other) const
    {
        return NoxVector2D(m_X + other.m_X, m_Y + other.m_Y);
    }
    NoxVector2D operator-(NoxVector2D const& other) const
    {
        return NoxVector2D(m_X - other.m_X, m_Y - other.m_Y);
    }
    NoxVector2D operator*(float scalar) const { return NoxVector2D(m_X * scalar, m_Y * scalar); }
    NoxVector2D operator/(float scalar) const { return NoxVector2D(m_X / scalar, m_Y / scalar); }
    bool operator==(NoxVector2D const& other) const { return m_X == other.m_X && m_Y == other.m_Y; }
    bool operator!=(NoxVector2D const& other) const { return !(*this == other); }

    float LengthSquared() const { return m_X * m_X + m_Y * m_Y; }
    float Length() const;
    float Dot(NoxVector2D other) const { return m_X * other.m_X + m_Y * other.m_Y; }

    // Scales to unit length and returns the former length. The zero vector is left as it is.
    float Normalize();
    // Caps the length at maxLength; a shorter vector (or one of undefined length) is left as it is.
    void Truncate(float maxLength);

    // "X : 1.500000, Y : 2.000000"
    NoxUnicode ToUnicode() const;

private:
    float m_X;
    float m_Y;
};
