/*
 * Holds the length operations and the text form of a two-component vector.
 */
#include "NoxVector2D.h"

#include "NoxUnicode.h"

#include <cmath>

const NoxVector2D NoxVector2D::ZERO(0.0f, 0.0f);

NoxVector2D::~NoxVector2D() = default;

float NoxVector2D::Length() const
{
    return std::sqrt(LengthSquared());
}

float NoxVector2D::Normalize()
{
    float length = Length();
    // A zero vector has no direction; dividing by its length would leave not-a-numbers behind.
    if (length == 0.0f)
        return length;
    float reciprocal = 1.0f / length;
    m_X *= reciprocal;
    m_Y *= reciprocal;
    return length;
}

// Shortens but never lengthens for a maxLength of zero or more: (3, 4) cut to 2.5 is halved to
// (1.5, 2). A zero vector is then left alone, which avoids a division by zero.
void NoxVector2D::Truncate(float maxLength)
{
    float length = Length();
    if (length > maxLength)
        *this *= maxLength / length;
}

NoxUnicode NoxVector2D::ToUnicode() const
{
    NoxUnicode text("X : ");
    text += NoxUnicode(m_X);
    text += ", Y : ";
    text += NoxUnicode(m_Y);
    return text;
}
