#pragma once

// A colour of four floats, red, green, blue and alpha, not clamped. The default is opaque black.
// The components are stored red, blue, green, alpha: never hand the object's address to something that
// expects RGBA, use GetRGBA.
class NoxColor
{
public:
    NoxColor();
    NoxColor(float red, float green, float blue, float alpha);
    // 0 to 255 each, scaled by the float nearest 1/255.
    NoxColor(int red, int green, int blue, int alpha);
    NoxColor(NoxColor const& other) = default;
    NoxColor& operator=(NoxColor const& other) = default;
    virtual ~NoxColor();

    void Set(float red, float green, float blue, float alpha);
    void Set(int red, int green, int blue, int alpha);

    float GetRed() const { return m_Red; }
    float GetGreen() const { return m_Green; }
    float GetBlue() const { return m_Blue; }
    float GetAlpha() const { return m_Alpha; }
    void SetRed(float red) { m_Red = red; }
    void SetGreen(float green) { m_Green = green; }
    void SetBlue(float blue) { m_Blue = blue; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

    // Red, green, blue, alpha in that order, as shaders take a float4.
    void GetRGBA(float rgba[4]) const;

private:
    float m_Red;
    float m_Blue;
    float m_Green;
    float m_Alpha;
};
