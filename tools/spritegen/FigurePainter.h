#pragma once

#include "Canvas.h"
#include "GlyphRasterizer.h"
#include "SpriteList.h"

#include <string>

// Draws placeholder characters: a jointed figure in the figure's colours, facing right, posed by
// the animation's pose at the given frame, with the animation name underneath.
class FigurePainter
{
public:
    explicit FigurePainter(const std::string& fontPath);

    static bool IsKnownPose(const std::string& pose);
    static std::string KnownPoses();
    void Paint(imagekit::Canvas& frame, const FigureEntry& figure, const AnimationEntry& animation,
               int frameIndex);

private:
    imagekit::GlyphRasterizer m_Font;
};
