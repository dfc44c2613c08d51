#pragma once

#include "NoxFontAlign.h"

class NoxFont;

// The text style of a menu button.
struct BrTextDesc_struct
{
    NoxFont* m_Font;        // not owned
    NoxFontAlign m_Align;   // 1 centres each line on the button
    float m_FontSizeCoef;   // scale of the glyphs
};
