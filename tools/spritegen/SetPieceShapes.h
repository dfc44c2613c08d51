#pragma once

#include "Canvas.h"

// Marks of the level set pieces, drawn as things.
namespace setpieceshapes
{
// The arrow beside a joined door: a thick diagonal arrow with a small door at its tip, pointing up and
// left (towardsLeft) or up and right, over a w x h picture. glow (0 to 1) brightens the door's opening.
void DoorArrow(imagekit::Canvas& c, float w, float h, imagekit::Rgba colour, imagekit::Rgba accent,
               bool towardsLeft, float glow);
} // namespace setpieceshapes
