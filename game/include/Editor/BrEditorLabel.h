#pragma once

#include "NoxLabel.h"

class NoxRenderer;

// An editor text that reads over any part of a level: its glyphs are drawn first in a dark outline, then
// in the label's colour, so white text stays readable over white road markings and pale walls.
class BrEditorLabel : public NoxLabel
{
public:
    void RenderElements() const override;
    // The dark outline of a text the font draws next at the renderer's model matrix, at that size.
    static void RenderOutline(NoxFont* font, NoxRenderer* renderer, NoxUnicode const& text,
                              NoxFontAlign align, float sizeCoef);

    // The outline's colour and its width in HUD units.
    static NoxColor const OUTLINE_COLOR;
    static constexpr float OUTLINE_WIDTH = 2.0f;
};
