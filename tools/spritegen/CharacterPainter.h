#pragma once

#include "PaintedFrame.h"
#include "SpriteList.h"

#include <string>

// Draws the characters of the game: a jointed figure (or a helicopter, or a rider on a scooter) in the
// figure's colours and build, posed by the animation's pose at the given frame, facing left, standing on
// the ground 150 pixels below the origin.
class CharacterPainter
{
public:
    static bool IsKnownPose(const std::string& pose);
    static std::string KnownPoses();
    static bool IsKnownHold(const std::string& hold);
    PaintedFrame Paint(const FigureEntry& figure, const AnimationEntry& animation, int frameIndex);

    static constexpr float kGroundBelowOrigin = 150.0f; // pixels
};
