#pragma once

#include "NoxColor.h"
#include "NoxFontAlign.h"
#include "NoxUnicode.h"
#include "NoxWidgetDesc.h"

class NoxFont;

// Creation parameters of a NoxLabel. Colours are red, green, blue, alpha, each 0 to 1.
struct NoxLabelDesc : public NoxWidgetDesc
{
    NoxLabelDesc();
    NoxLabelDesc(NoxLabelDesc const& other) = default;
    NoxLabelDesc& operator=(NoxLabelDesc const& other) = default;
    ~NoxLabelDesc();

    NoxUnicode m_Text;
    NoxFont* m_Font;            // measures and draws the text; not owned
    NoxColor m_BackgroundColor; // colour of the quad's material; the label itself never draws the quad
    NoxFontAlign m_Align;       // 1 centres each line on the origin, anything else starts it there
    float m_FontSizeCoef;       // scale of the glyphs, their spacing and the quad
    NoxColor m_FontColor;
};
