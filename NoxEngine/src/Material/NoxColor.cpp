/*
 * Stores a colour as four floats, where 1.0 is full strength, and accepts whole numbers from 0 to
 * 255 as well. Nothing is clamped.
 */
#include "NoxColor.h"

namespace
{
constexpr float kByteScale = 1.0f / 255.0f;
}

NoxColor::NoxColor() : m_Red(0.0f), m_Blue(0.0f), m_Green(0.0f), m_Alpha(1.0f) {}

NoxColor::NoxColor(float red, float green, float blue, float alpha)
{
    Set(red, green, blue, alpha);
}

NoxColor::NoxColor(int red, int green, int blue, int alpha)
{
    Set(red, green, blue, alpha);
}

NoxColor::~NoxColor() = default;

void NoxColor::Set(float red, float green, float blue, float alpha)
{
    m_Red = red;
    m_Green = green;
    m_Blue = blue;
    m_Alpha = alpha;
}

// The argument types choose the scale: 255 gives 1.0, but the whole number 1 gives only 1/255, so
// full strength in floats must be written 1.0f.
void NoxColor::Set(int red, int green, int blue, int alpha)
{
    Set(static_cast<float>(red) * kByteScale, static_cast<float>(green) * kByteScale,
        static_cast<float>(blue) * kByteScale, static_cast<float>(alpha) * kByteScale);
}

void NoxColor::GetRGBA(float rgba[4]) const
{
    rgba[0] = m_Red;
    rgba[1] = m_Green;
    rgba[2] = m_Blue;
    rgba[3] = m_Alpha;
}
