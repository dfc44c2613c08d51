#pragma once

#include "GlyphRasterizer.h"
#include "PaintedFrame.h"
#include "SpriteList.h"

#include <string>

// Draws everything that is not a character: props (whole, broken, and their debris), effects, the speech
// bubble's pieces, the spot light's patch and the editor's marks. The animation's pose names the shape;
// a "-broken" suffix draws the prop smashed. Pictures keep the animation's size and sit centred on the
// origin unless the animation gives an offset.
class ThingPainter
{
public:
    explicit ThingPainter(const std::string& fontPath);

    static bool IsKnownShape(const std::string& shape);
    static std::string KnownShapes();
    PaintedFrame Paint(const FigureEntry& figure, const AnimationEntry& animation, int frameIndex);

private:
    // Writing on some shapes, taken from the animation's name: a hit word, a statuette's number, a
    // tablet's art.
    void Label(imagekit::Canvas& picture, const AnimationEntry& animation, const std::string& shape);

    imagekit::GlyphRasterizer m_Font;
};
