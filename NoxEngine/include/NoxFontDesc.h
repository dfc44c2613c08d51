#pragma once

#include "NoxUnicode.h"

// What a bitmap font is made from: a TGA image holding a regular grid of glyph cells, the first cell
// being the space. Sizes are in image pixels.
struct NoxFontDesc
{
    NoxFontDesc()
        : SymbolSpacing(0.0f), ImageHeight(0.0f), ImageWidth(0.0f), SymbolHeight(0.0f), SymbolWidth(0.0f),
          SizeCoef(1.0f)
    {
    }

    NoxUnicode ImageName; // the TGA file
    float SymbolSpacing;  // extra pen advance between glyphs, pixels
    float ImageHeight;    // pixels
    float ImageWidth;     // pixels
    float SymbolHeight;   // height of one cell, pixels
    float SymbolWidth;    // width of one cell, pixels
    float SizeCoef;       // scale of glyphs and spacing when drawn
};
