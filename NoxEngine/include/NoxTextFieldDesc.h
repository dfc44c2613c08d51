#pragma once

#include "NoxColor.h"
#include "NoxFontAlign.h"
#include "NoxWidgetDesc.h"

class NoxFont;

// Creation parameters of a NoxTextField.
struct NoxTextFieldDesc : public NoxWidgetDesc
{
    NoxTextFieldDesc();
    NoxTextFieldDesc(NoxTextFieldDesc const& other) = default;
    NoxTextFieldDesc& operator=(NoxTextFieldDesc const& other) = default;
    ~NoxTextFieldDesc();

    NoxFont* m_Font;      // draws the text; not owned
    bool m_IsEditing;     // takes typing from the start
    NoxFontAlign m_Align; // 1 centres each line on the origin, anything else starts it there
    NoxColor m_FontColor; // red, green, blue, alpha, each 0 to 1
    float m_FontSizeCoef; // scale of the glyphs and their spacing
};
