/*
 * Paints two animated hazards from simple shapes, back to front, so later shapes cover earlier
 * ones. No state is kept between calls, and spin enters only through whole turns of sine and
 * cosine, so a frame at spin 1 would match the one at 0 and the loop closes without a jump.
 */
#include "HazardShapes.h"

#include "Shapes.h"

#include <cmath>

using imagekit::Canvas;
using imagekit::Rgba;
using shapes::FillBox;
using shapes::FillEllipse;
using shapes::FillPolygon;
using shapes::Shade;
using shapes::WithAlpha;

namespace
{
constexpr float kPi = 3.14159265f;
const Rgba kInk{20, 20, 24, 255};
} // namespace

namespace hazardshapes
{
void Vortex(Canvas& c, float w, float h, Rgba colour, Rgba accent, float grow, float spin)
{
    const float cx = w / 2, cy = h / 2;
    const float rx = (w / 2 - 2) * grow, ry = (h / 2 - 2) * grow;
    FillEllipse(c, cx, cy, rx, ry, 0, WithAlpha(Shade(colour, 0.6f), 170));
    // Spiral arms of coins and notes drawn into the middle.
    for (int arm = 0; arm < 4; ++arm)
        for (int step = 0; step < 14; ++step)
        {
            // Steps run from the rim inwards, k falling from 1 to 1/14, so the smaller inner discs
            // land on top. The k * 3.2 term below bends each arm by nearly half a turn on the way.
            const float k = 1.0f - step / 14.0f;
            const float a = 2 * kPi * (arm / 4.0f + spin) + k * 3.2f;
            const float x = cx + std::cos(a) * rx * k, y = cy + std::sin(a) * ry * k;
            const float r = 2.0f + 5.0f * k * grow;
            c.FillDisc(x, y, r + 1, kInk);
            c.FillDisc(x, y, r, step % 3 == 0 ? accent : Shade(colour, 1.5f));
        }
    FillEllipse(c, cx, cy, rx * 0.22f, ry * 0.22f, 0, Rgba{0, 0, 0, 255});
    FillEllipse(c, cx, cy, rx * 0.12f, ry * 0.12f, 0, WithAlpha(accent, 200));
}

void BurningMoney(Canvas& c, float w, float h, Rgba colour, Rgba accent, float grow, float spin)
{
    const float ground = h * 0.78f;
    // The scattered notes, green with a pale band, on the ground.
    for (int i = 0; i < 7; ++i)
    {
        // (i * 5) % 3 runs 0, 2, 1, 0, 2, 1, 0, which lifts the notes by 0, 8 or 4 pixels.
        const float x = w * (0.14f + 0.12f * i), y = ground - 4.0f * ((i * 5) % 3);
        const float a = 0.5f * std::sin(i * 1.7f);
        FillBox(c, x, y, w * 0.16f + 2, h * 0.1f + 2, a, kInk);
        FillBox(c, x, y, w * 0.16f, h * 0.1f, a, Rgba{70, 150, 70, 255});
        FillBox(c, x, y, w * 0.05f, h * 0.08f, a, Rgba{200, 230, 190, 255});
    }
    // Flames licking up from the pile, higher once it has caught.
    for (int i = 0; i < 6; ++i)
    {
        const float x = w * (0.15f + 0.14f * i);
        // Flick stays between 0.4 and 1: with h = 100 and grow 1 the tallest tip reaches y = 78 -
        // 70 = 8, inside the picture.
        const float flick = 0.7f + 0.3f * std::sin(2 * kPi * (spin * 2 + i * 0.31f));
        const float top = ground - h * 0.7f * grow * flick;
        const float half = w * 0.07f;
        FillPolygon(c, {{x - half, ground}, {x + half, ground}, {x + half * 0.2f, top}},
                    WithAlpha(colour, 230));
        FillPolygon(
            c, {{x - half * 0.5f, ground}, {x + half * 0.5f, ground}, {x, ground - (ground - top) * 0.6f}},
            WithAlpha(accent, 240));
    }
}
} // namespace hazardshapes
