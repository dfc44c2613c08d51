#pragma once

#include "Canvas.h"

// Davaze's hazards, drawn as things: the vortex seen in perspective and the patch of burning banknotes.
// Each fills a w x h picture; grow (0 to 1) opens the shape over its start animation, spin (0 towards 1)
// turns it over a loop.
namespace hazardshapes
{
void Vortex(imagekit::Canvas& c, float w, float h, imagekit::Rgba colour, imagekit::Rgba accent, float grow,
            float spin);
void BurningMoney(imagekit::Canvas& c, float w, float h, imagekit::Rgba colour, imagekit::Rgba accent,
                  float grow, float spin);
} // namespace hazardshapes
