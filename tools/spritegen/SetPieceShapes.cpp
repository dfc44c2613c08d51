#include "SetPieceShapes.h"

#include "Shapes.h"

#include <cmath>
#include <vector>

using imagekit::Rgba;
using shapes::P;

namespace setpieceshapes
{
void DoorArrow(imagekit::Canvas& c, float w, float h, Rgba colour, Rgba accent, bool towardsLeft, float glow)
{
    const Rgba ink{20, 20, 24, 255};
    // Drawn pointing up and left, then mirrored on x for the other side.
    auto X = [&](float x) { return towardsLeft ? x : w - 1 - x; };
    const float s = std::fmin(w, h);
    // The door at the tip: a frame with a glowing opening.
    const float doorX = s * 0.04f, doorY = s * 0.02f, doorW = s * 0.30f, doorH = s * 0.40f;
    c.FillRect(int(std::fmin(X(doorX), X(doorX + doorW))), int(doorY),
               int(std::fmax(X(doorX), X(doorX + doorW))), int(doorY + doorH), ink);
    const float inset = s * 0.05f;
    const Rgba opening = shapes::Shade(accent, 0.6f + 0.4f * glow);
    c.FillRect(int(std::fmin(X(doorX + inset), X(doorX + doorW - inset))), int(doorY + inset),
               int(std::fmax(X(doorX + inset), X(doorX + doorW - inset))), int(doorY + doorH), opening);
    // The arrow: shaft from the far corner, head aimed at the door.
    const float tipX = s * 0.36f, tipY = s * 0.40f;
    const float tailX = w - s * 0.08f, tailY = h - s * 0.08f;
    c.Segment(X(tailX), tailY, X(tipX + s * 0.16f), tipY + s * 0.16f, s * 0.20f, ink);
    c.Segment(X(tailX), tailY, X(tipX + s * 0.16f), tipY + s * 0.16f, s * 0.13f, colour);
    const float head = s * 0.34f;
    std::vector<P> outline = {{X(tipX - s * 0.04f), tipY - s * 0.04f},
                              {X(tipX + head + s * 0.05f), tipY - s * 0.02f},
                              {X(tipX - s * 0.02f), tipY + head + s * 0.05f}};
    shapes::FillPolygon(c, outline, ink);
    std::vector<P> fill = {
        {X(tipX), tipY}, {X(tipX + head), tipY + s * 0.01f}, {X(tipX + s * 0.01f), tipY + head}};
    shapes::FillPolygon(c, fill, colour);
}
} // namespace setpieceshapes
