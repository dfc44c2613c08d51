#pragma once

#include "NoxColor.h"
#include "NoxNullRenderer.h"

#include <gtest/gtest.h>

#include <cstring>

// A null renderer that also remembers the last colour a colour pass was given ("in_f4Color"), so a test
// can see what an outline was drawn in.
class TestColorRenderer : public NoxNullRenderer
{
public:
    explicit TestColorRenderer(NoxApplication* application = nullptr) : NoxNullRenderer(application) {}

    void SetEffectParameter(NoxEffect* effect, char const* name, void* value) override
    {
        NoxNullRenderer::SetEffectParameter(effect, name, value);
        if (std::strcmp(name, "in_f4Color") != 0)
            return;
        float const* rgba = static_cast<float const*>(value);
        m_LastColor = NoxColor(rgba[0], rgba[1], rgba[2], rgba[3]);
        ++m_ColorCount;
    }

    NoxColor GetLastColor() const { return m_LastColor; }
    unsigned int GetColorCount() const { return m_ColorCount; }

private:
    NoxColor m_LastColor;
    unsigned int m_ColorCount = 0;
};

// Colours compared channel by channel, to float precision.
inline void ExpectSameColor(NoxColor const& actual, NoxColor const& expected)
{
    EXPECT_FLOAT_EQ(actual.GetRed(), expected.GetRed());
    EXPECT_FLOAT_EQ(actual.GetGreen(), expected.GetGreen());
    EXPECT_FLOAT_EQ(actual.GetBlue(), expected.GetBlue());
    EXPECT_FLOAT_EQ(actual.GetAlpha(), expected.GetAlpha());
}
