/*
 * Implements length, matrix transformation, rounding, component-wise extremes and text output for
 * a three-component vector. Transform goes through GetHomogeneous, whose fourth component decides
 * whether translation takes effect. The operations named as verbs change the vector in place,
 * while NormalizedVector works on a copy.
 */
#include "NoxVector3D.h"

#include "NoxException.h"
#include "NoxMatrix.h"
#include "NoxUnicode.h"

#include <cmath>
#include <locale>
#include <sstream>

NoxVector3D::~NoxVector3D() = default;

float NoxVector3D::Length() const
{
    return std::sqrt(LengthSquared());
}

// Returns the length from before the change. A zero vector stays zero, which the edge tests of
// NoxBox need when a point falls on a corner.
float NoxVector3D::Normalize()
{
    float length = Length();
    if (length == 0.0f)
        return length;
    float reciprocal = 1.0f / length;
    m_X *= reciprocal;
    m_Y *= reciprocal;
    m_Z *= reciprocal;
    return length;
}

NoxVector3D NoxVector3D::NormalizedVector() const
{
    NoxVector3D copy(*this);
    copy.Normalize();
    return copy;
}

void NoxVector3D::Truncate(float maxLength)
{
    float length = Length();
    if (length > maxLength)
        *this *= maxLength / length;
}

NoxMatrix NoxVector3D::GetHomogeneous(bool isPoint) const
{
    NoxMatrix column(4, 1);
    column.Set(1, 1, m_X);
    column.Set(2, 1, m_Y);
    column.Set(3, 1, m_Z);
    // With 1 the fourth matrix column is added in, with 0 it drops out: a matrix that moves by 3
    // along x shifts a point but not a direction.
    column.Set(4, 1, isPoint ? 1.0f : 0.0f);
    return column;
}

void NoxVector3D::Transform(NoxMatrix const& matrix, bool isPoint)
{
    if (matrix.GetRowCount() != 4 || matrix.GetColumnCount() != 4)
        throw NoxException("You tried to transform a vector with an invalid matrix", __FILE__, __LINE__);
    NoxMatrix image = matrix * GetHomogeneous(isPoint);
    // The fourth component of the image is dropped without dividing by it, so a projective matrix
    // gives no perspective here.
    m_X = image.Get(1, 1);
    m_Y = image.Get(2, 1);
    m_Z = image.Get(3, 1);
}

void NoxVector3D::Floor()
{
    m_X = std::floor(m_X);
    m_Y = std::floor(m_Y);
    m_Z = std::floor(m_Z);
}

namespace
{
float RoundHalfDown(float value)
{
    float floor = std::floor(value);
    // An exact half goes down, also below zero: 2.5 becomes 2, 2.6 becomes 3 and -2.5 becomes -3.
    return value - floor > 0.5f ? std::ceil(value) : floor;
}
} // namespace

void NoxVector3D::Round()
{
    m_X = RoundHalfDown(m_X);
    m_Y = RoundHalfDown(m_Y);
    m_Z = RoundHalfDown(m_Z);
}

// Takes the larger value per component, so (1, 5, 0) and (3, 2, 0) give (3, 5, 0). Run over a set
// of points, this and MakeFloor yield the corners of their bounding box.
void NoxVector3D::MakeCeil(NoxVector3D const& other)
{
    if (other.m_X > m_X)
        m_X = other.m_X;
    if (other.m_Y > m_Y)
        m_Y = other.m_Y;
    if (other.m_Z > m_Z)
        m_Z = other.m_Z;
}

void NoxVector3D::MakeFloor(NoxVector3D const& other)
{
    if (other.m_X < m_X)
        m_X = other.m_X;
    if (other.m_Y < m_Y)
        m_Y = other.m_Y;
    if (other.m_Z < m_Z)
        m_Z = other.m_Z;
}

NoxUnicode NoxVector3D::ToUnicode() const
{
    NoxUnicode text("X : ");
    text += NoxUnicode(m_X);
    text += ", Y : ";
    text += NoxUnicode(m_Y);
    text += ", Z : ";
    text += NoxUnicode(m_Z);
    return text;
}

std::string NoxVector3D::ToString() const
{
    // The default stream format is the shortest of fixed and exponent form with six significant digits;
    // the classic locale keeps the decimal point a point whatever the user's settings.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "Vector3D(" << m_X << ", " << m_Y << ", " << m_Z << ")";
    return text.str();
}
