/*
 * Paints one frame of a thing sprite by running the drawing function that the animation's pose
 * names. Paint strips a "-broken" ending from the pose, puts the canvas, colours and frame timing
 * into a Spec, and looks the function up in the Shapes table. Text derived from the animation's
 * name is then written over the picture, a broken prop is torn and darkened, and a trimmed one is
 * cropped with its place kept. The order matters, since each step works on the pixels the last one
 * left. The drawing functions hold no state between frames, so frames can be painted in any order.
 */
#include "ThingPainter.h"

#include "HazardShapes.h"
#include "SetPieceShapes.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using imagekit::Canvas;
using imagekit::Rgba;
using shapes::FillBox;
using shapes::FillEllipse;
using shapes::FillPolygon;
using shapes::FillStar;
using shapes::P;
using shapes::Shade;
using shapes::WithAlpha;

namespace
{
constexpr float kPi = 3.14159265f;
const Rgba kInk{20, 20, 24, 255};
const Rgba kWhite{255, 255, 255, 255};

// What a drawing function gets to know about its frame. It lives for one Paint call, and most
// shapes scale their coordinates by w and h, so the same shape can be drawn at several sizes.
struct Spec
{
    // Refers to the picture inside Paint's result, so drawing here fills that result directly.
    Canvas& c;
    float w, h;      // picture size, pixels
    Rgba colour;     // main colour
    Rgba accent;     // second colour
    int frame, frames;
    // The frame index over the frame count: four frames give 0, 0.25, 0.5 and 0.75. It never
    // reaches 1, because phase 1 would look like phase 0 and a looping animation would show that
    // picture twice in a row.
    float p;         // loop phase, 0 towards 1
    // The frame index over the count less one: four frames give 0, 1/3, 2/3 and 1, so the last
    // frame shows the finished state. A single frame stays at 0. One-way changes such as opening
    // or exploding use this; motions that repeat use p.
    float t;         // progress over the frames, 0 to 1
};

using ShapeFunction = std::function<void(const Spec&)>;

// Outlined box, top-left corner and size in pixels.
void Panel(const Spec& s, float x, float y, float w, float h, Rgba fill)
{
    // The outline is a full ink box with the fill laid over it 2 pixels further in. Both far edges
    // are rounded down from the float sum, not from a rounded width, so panels that share an edge
    // value meet without a gap.
    s.c.FillRect(int(x), int(y), int(x + w), int(y + h), kInk);
    s.c.FillRect(int(x + 2), int(y + 2), int(x + w - 2), int(y + h - 2), fill);
}

void Wheel(const Spec& s, float x, float y, float r)
{
    // The hub comes second because the ink disc under it covers the whole wheel. What stays dark
    // is the tyre, 0.55 of the radius wide.
    s.c.FillDisc(x, y, r, kInk);
    s.c.FillDisc(x, y, r * 0.45f, Rgba{170, 170, 175, 255});
}

// A light stripe that crosses the picture once over the frames.
void Glint(const Spec& s)
{
    // A picture of one frame has no sweep to show, so it gets no stripe.
    if (s.frames < 2)
        return;
    // The start runs from 0.2 of the width left of the picture towards 1.2 of it, so the stripe
    // enters and leaves out of sight and the loop has no visible jump. With four frames it starts
    // at -0.2, 0.15, 0.5 and 0.85 of the width.
    const float x = s.w * (s.p * 1.4f - 0.2f);
    s.c.Segment(x, s.h * 0.15f, x + s.w * 0.12f, s.h * 0.05f, 3, Rgba{255, 255, 255, 200});
}

// The table from pose name to drawing function. Paint, IsKnownShape and KnownShapes all read it,
// so adding an entry here is enough to make a shape accepted, listed and drawable.
const std::map<std::string, ShapeFunction>& Shapes()
{
    // Built on the first call and kept for the rest of the run. The lambdas capture nothing;
    // everything they need comes in through the Spec.
    static const std::map<std::string, ShapeFunction> shapes = {
        // Effects.
        {"shadow", [](const Spec& s) { FillEllipse(s.c, s.w / 2, s.h / 2, s.w / 2 - 1, s.h / 2 - 1, 0, Rgba{0, 0, 0, 110}); }},
        {"dizzy",
         [](const Spec& s) {
             for (int i = 0; i < 4; ++i)
             {
                 // The four stars sit a quarter turn apart and make one full turn over the loop,
                 // so each ends where it began.
                 const float a = 2 * kPi * (s.p + i / 4.0f);
                 // The path is a flat ellipse, like a ring seen from the side. Its half-width
                 // stops 0.3 of the height short of the edge to leave room for the star itself.
                 const float x = s.w / 2 + std::cos(a) * (s.w / 2 - s.h * 0.3f), y = s.h / 2 + std::sin(a) * s.h * 0.25f;
                 // Stars low in the picture count as near and are drawn larger: y grows downwards,
                 // so a positive sine means the front of the ring. The radius goes from 0.14 of
                 // the height at the back to 0.26 at the front.
                 const float r = s.h * (0.2f + 0.06f * std::sin(a));
                 FillStar(s.c, x, y, r + 2, r * 0.45f + 1, 5, a, kInk);
                 FillStar(s.c, x, y, r, r * 0.45f, 5, a, Rgba{255, 230, 40, 255});
             }
         }},
        {"berserk",
         [](const Spec& s) {
             for (int i = 0; i < 10; ++i)
             {
                 const float a = 2 * kPi * i / 10.0f;
                 // Each flame swells between half and full size. It does so twice a loop, a whole
                 // number, so the last frame runs on into the first; the 0.37 step per flame keeps
                 // neighbours from pulsing together.
                 const float flick = 0.75f + 0.25f * std::sin(2 * kPi * (s.p * 2 + i * 0.37f));
                 const float cx = s.w / 2 + std::cos(a) * s.w * 0.32f, cy = s.h / 2 + std::sin(a) * s.h * 0.32f;
                 // Two translucent layers share centre, angle and flicker, so the lighter core
                 // stays inside its flame at every size.
                 FillEllipse(s.c, cx, cy, s.w * 0.12f * flick, s.h * 0.2f * flick, a + kPi / 2, WithAlpha(s.colour, 150));
                 FillEllipse(s.c, cx, cy, s.w * 0.06f * flick, s.h * 0.1f * flick, a + kPi / 2,
                             WithAlpha(Shade(s.colour, 1.6f), 200));
             }
         }},
        {"impact",
         [](const Spec& s) {
             const float k = 0.45f + 0.55f * s.t;
             // Only the last frame has t at exactly 1, and it is drawn fainter so the flash seems
             // to die away. With two frames or fewer it stays opaque, as too few frames would be
             // left at full strength.
             const int alpha = s.t >= 1.0f && s.frames > 2 ? 150 : 255;
             // Painted from the largest to the smallest, orange star, yellow star, white disc,
             // because each would hide the ones inside it if it came later.
             FillStar(s.c, s.w / 2, s.h / 2, s.w / 2 * k, s.w / 5 * k, 8, s.t, WithAlpha(Rgba{255, 150, 30, 255}, alpha));
             FillStar(s.c, s.w / 2, s.h / 2, s.w / 3 * k, s.w / 8 * k, 8, s.t + 0.2f, WithAlpha(Rgba{255, 240, 120, 255}, alpha));
             s.c.FillDisc(s.w / 2, s.h / 2, s.w / 10 * k, WithAlpha(kWhite, alpha));
         }},
        // Davaze's hazards: each opens over its start animation, then turns.
        {"vortex-open", [](const Spec& s) { hazardshapes::Vortex(s.c, s.w, s.h, s.colour, s.accent, 0.3f + 0.7f * s.t, s.p); }},
        {"vortex", [](const Spec& s) { hazardshapes::Vortex(s.c, s.w, s.h, s.colour, s.accent, 1.0f, s.p); }},
        {"money-fire-start", [](const Spec& s) { hazardshapes::BurningMoney(s.c, s.w, s.h, s.colour, s.accent, 0.2f + 0.8f * s.t, s.p); }},
        {"money-fire", [](const Spec& s) { hazardshapes::BurningMoney(s.c, s.w, s.h, s.colour, s.accent, 1.0f, s.p); }},
        // The arrows beside the joined doors: a back door's points up and left, a front door's up and right.
        {"door-arrow-left", [](const Spec& s) { setpieceshapes::DoorArrow(s.c, s.w, s.h, s.colour, s.accent, true, s.p); }},
        {"door-arrow-right", [](const Spec& s) { setpieceshapes::DoorArrow(s.c, s.w, s.h, s.colour, s.accent, false, s.p); }},
        {"explosion",
         [](const Spec& s) {
             // The cloud grows from a quarter to full size while its alpha falls from 255 to about
             // 102, so it thins out as it spreads but has not vanished on the last frame.
             const float k = 0.25f + 0.75f * s.t;
             const int fade = int(255 * (1.0f - 0.6f * s.t));
             for (int i = 0; i < 6; ++i)
             {
                 // Six puffs 1.1 radians apart reach almost once round the centre; adding t turns
                 // the whole ring slightly as it grows.
                 const float a = i * 1.1f + s.t;
                 FillEllipse(s.c, s.w / 2 + std::cos(a) * s.w * 0.2f * k, s.h / 2 + std::sin(a) * s.h * 0.2f * k,
                             s.w * 0.22f * k, s.h * 0.22f * k, 0, WithAlpha(Rgba{90, 80, 80, 255}, fade));
             }
             FillStar(s.c, s.w / 2, s.h / 2, s.w * 0.45f * k, s.w * 0.25f * k, 11, s.t, WithAlpha(Rgba{255, 110, 20, 255}, fade));
             // The core grows and then shrinks, since its size multiplies the rising k by the
             // falling 1.2 - t. Its radius is 0.06 of the width at the start, about 0.09 halfway
             // and 0.04 at the end, while the star around it keeps growing.
             s.c.FillDisc(s.w / 2, s.h / 2, s.w * 0.2f * k * (1.2f - s.t), WithAlpha(Rgba{255, 240, 150, 255}, fade));
         }},
        {"smoke",
         [](const Spec& s) {
             for (int i = 0; i < 3; ++i)
             {
                 // Each puff is a third of a loop older than the one before, and fmod sends it
                 // back to the start when its age reaches 1. There is therefore smoke at several
                 // heights in each frame, and the loop closes.
                 const float k = 0.4f + 0.6f * std::fmod(s.p + i / 3.0f, 1.0f);
                 // A puff rises and fades as it grows: k from 0.4 towards 1 moves it from 0.6 to
                 // 0.3 of the height and takes its alpha from 160 down to about 40. The alpha
                 // stays within a byte because k never leaves that range.
                 FillEllipse(s.c, s.w * (0.3f + 0.2f * i), s.h * (0.8f - 0.5f * k), s.w * 0.25f * k, s.h * 0.2f * k, 0,
                             Rgba{80, 80, 80, uint8_t(200 * (1.2f - k))});
             }
         }},
        {"burst",
         [](const Spec& s) {
             for (int i = 0; i < 5; ++i)
             {
                 const float x = s.w * (0.1f + 0.18f * i), y = s.h * (0.5f + 0.25f * std::sin(i * 2.0f + s.p * 6));
                 s.c.Segment(x, y, x + s.w * 0.1f, y, s.h * 0.12f, Rgba{255, 220, 80, 255});
             }
             FillStar(s.c, s.w * 0.08f, s.h / 2, s.h * 0.45f, s.h * 0.18f, 7, s.p * 3, Rgba{255, 240, 120, 255});
         }},
        {"spotlight",
         [](const Spec& s) {
             FillEllipse(s.c, s.w / 2, s.h / 2, s.w / 2 - 1, s.h / 2 - 1, 0, Rgba{255, 255, 120, 90});
             FillEllipse(s.c, s.w / 2, s.h / 2, s.w * 0.32f, s.h * 0.32f, 0, Rgba{255, 255, 170, 110});
         }},
        {"waypoint",
         [](const Spec& s) {
             // The foot of the pole, where the red cross is centred. It lies 6 pixels above the
             // bottom so that the cross's lower arms, 4 pixels down plus half their thickness,
             // still fit.
             const float base = s.h - 6;
             s.c.Segment(s.w / 2 - 8, base - 4, s.w / 2 + 8, base + 4, 3, Rgba{220, 40, 40, 255});
             s.c.Segment(s.w / 2 - 8, base + 4, s.w / 2 + 8, base - 4, 3, Rgba{220, 40, 40, 255});
             s.c.Segment(s.w / 2, base, s.w / 2, 3, 3, kInk);
             FillPolygon(s.c, {{s.w / 2, 3}, {s.w - 2, s.h * 0.2f}, {s.w / 2, s.h * 0.38f}}, Rgba{40, 200, 80, 255});
         }},
        {"fist",
         [](const Spec& s) {
             // The arm enters from the right edge and punches left. Half a sine wave takes the
             // reach from 0.55 of the width to 0.85 at mid-loop and back, so the last frame leads
             // into the first.
             const float reach = s.w * (0.55f + 0.3f * std::sin(kPi * s.p));
             s.c.Segment(s.w - 2, s.h / 2, s.w - reach, s.h / 2, s.h * 0.45f, kInk);
             s.c.Segment(s.w - 2, s.h / 2, s.w - reach, s.h / 2, s.h * 0.3f, s.colour);
             s.c.FillDisc(s.w - reach, s.h / 2, s.h * 0.32f, kInk);
             s.c.FillDisc(s.w - reach, s.h / 2, s.h * 0.26f, s.accent);
             for (int i = 0; i < 3; ++i)
                 s.c.Segment(s.w - reach + s.h * 0.5f, s.h * (0.2f + 0.3f * i), s.w - reach + s.h * 1.2f, s.h * (0.2f + 0.3f * i), 2, kWhite);
         }},
        {"square", [](const Spec& s) { s.c.FillRect(0, 0, int(s.w), int(s.h), s.colour); }},
        {"exclaim",
         [](const Spec& s) {
             s.c.FillDisc(s.w / 2, s.h / 2, s.w / 2 - 1, kInk);
             s.c.FillDisc(s.w / 2, s.h / 2, s.w / 2 - 3, kWhite);
             s.c.Segment(s.w / 2, s.h * 0.2f, s.w / 2, s.h * 0.58f, s.w * 0.16f, Rgba{220, 30, 30, 255});
             s.c.FillDisc(s.w / 2, s.h * 0.76f, s.w * 0.09f, Rgba{220, 30, 30, 255});
         }},
        {"arrow-up",
         [](const Spec& s) {
             // The whole arrow shifts by this amount, up to 0.06 of the height either way. As y
             // grows downwards, a positive value moves it down; arrow-down subtracts the same
             // value, so the two move in mirror image.
             const float k = 0.06f * std::sin(2 * kPi * s.p) * s.h;
             FillPolygon(s.c, {{s.w / 2, k + 1}, {s.w - 1, s.h * 0.5f + k}, {s.w * 0.68f, s.h * 0.5f + k}, {s.w * 0.68f, s.h - 1 + k},
                               {s.w * 0.32f, s.h - 1 + k}, {s.w * 0.32f, s.h * 0.5f + k}, {1, s.h * 0.5f + k}}, s.colour);
         }},
        {"arrow-down",
         [](const Spec& s) {
             const float k = 0.06f * std::sin(2 * kPi * s.p) * s.h;
             FillPolygon(s.c, {{s.w / 2, s.h - 1 - k}, {s.w - 1, s.h * 0.5f - k}, {s.w * 0.68f, s.h * 0.5f - k}, {s.w * 0.68f, 1 - k},
                               {s.w * 0.32f, 1 - k}, {s.w * 0.32f, s.h * 0.5f - k}, {1, s.h * 0.5f - k}}, s.colour);
         }},
        {"arrow-jump",
         [](const Spec& s) {
             for (int i = 0; i < 8; ++i)
             {
                 // Eight straight pieces follow an arch from left to right, the angle falling from
                 // pi to 0. It starts at 0.12 of the width and 0.8 of the height, peaks at the
                 // middle at 0.2 of the height, and ends at 0.88 of the width, where the arrowhead
                 // is attached.
                 const float a0 = kPi * (1.0f - i / 8.0f), a1 = kPi * (1.0f - (i + 1) / 8.0f);
                 s.c.Segment(s.w / 2 + std::cos(a0) * s.w * 0.38f, s.h * 0.8f - std::sin(a0) * s.h * 0.6f,
                             s.w / 2 + std::cos(a1) * s.w * 0.38f, s.h * 0.8f - std::sin(a1) * s.h * 0.6f, s.w * 0.1f, s.colour);
             }
             FillPolygon(s.c, {{s.w * 0.88f, s.h * 0.95f}, {s.w - 1, s.h * 0.6f}, {s.w * 0.7f, s.h * 0.7f}}, s.colour);
         }},
        {"attention",
         [](const Spec& s) {
             FillPolygon(s.c, {{s.w / 2, 1}, {s.w - 1, s.h - 1}, {1, s.h - 1}}, kInk);
             // The colour switches on each frame, which makes the triangle blink. An even frame
             // count keeps the rhythm across the loop; with three frames, frames 2 and 0 would
             // follow each other in the same orange.
             FillPolygon(s.c, {{s.w / 2, 5}, {s.w - 5, s.h - 3}, {5, s.h - 3}}, s.frame % 2 ? Rgba{255, 220, 40, 255} : Rgba{255, 150, 30, 255});
             s.c.Segment(s.w / 2, s.h * 0.35f, s.w / 2, s.h * 0.7f, s.w * 0.1f, kInk);
             s.c.FillDisc(s.w / 2, s.h * 0.84f, s.w * 0.06f, kInk);
         }},
        {"grenade",
         [](const Spec& s) {
             const float a = 2 * kPi * s.p;
             FillEllipse(s.c, s.w / 2, s.h / 2, s.w * 0.4f + 2, s.h * 0.3f + 2, a, kInk);
             FillEllipse(s.c, s.w / 2, s.h / 2, s.w * 0.4f, s.h * 0.3f, a, s.colour);
             s.c.Segment(s.w / 2, s.h / 2, s.w / 2 + std::cos(a) * s.w * 0.45f, s.h / 2 - std::sin(a) * s.h * 0.45f, 3, s.accent);
         }},
        // Speech bubble pieces: the edge of the box runs through the centre of each piece, outside up (and
        // left for the corner); the pieces are turned into place by the bubble.
        {"bubble-corner",
         [](const Spec& s) {
             // The centre is taken from the width for both axes, so the piece has to be square.
             // The line is a fifth of the width but at least 2 pixels; bubble-band applies the
             // same rule to its height, so a corner and a band meet cleanly when those two sizes
             // are equal.
             const float m = s.w / 2, line = std::max(2.0f, s.w * 0.2f);
             for (int y = 0; y < int(s.h); ++y)
                 for (int x = 0; x < int(s.w); ++x)
                 {
                     // Measured from the pixel's centre, so with an even size no pixel lies
                     // exactly on the dividing line. In a 20-pixel piece column 9 is at -0.5 and
                     // column 10 at 0.5.
                     const float dx = x + 0.5f - m, dy = y + 0.5f - m;
                     Rgba c{};
                     // The lower right quarter is the inside of the bubble. Ink lies along its top
                     // and left sides, and where both distances are negative the hypot test rounds
                     // the corner with a quarter disc. In a 20-pixel piece the line is 4 wide:
                     // pixel (10,6), at -3.5, is ink, while (10,5), at -4.5, stays clear.
                     if (dx >= 0 && dy >= 0)
                         c = kWhite;
                     else if ((dx >= 0 && dy >= -line) || (dy >= 0 && dx >= -line) ||
                              (dx < 0 && dy < 0 && std::hypot(dx, dy) <= line))
                         c = kInk;
                     s.c.Set(x, y, c);
                 }
         }},
        {"bubble-band",
         [](const Spec& s) {
             const float m = s.h / 2, line = std::max(2.0f, s.h * 0.2f);
             for (int y = 0; y < int(s.h); ++y)
                 for (int x = 0; x < int(s.w); ++x)
                 {
                     const float dy = y + 0.5f - m;
                     // The colour depends on the row alone, so the piece looks the same in each
                     // column and can be stretched or repeated along the edge without a seam.
                     s.c.Set(x, y, dy >= 0 ? kWhite : dy >= -line ? kInk : Rgba{});
                 }
         }},
        {"bubble-fill", [](const Spec& s) { s.c.FillRect(0, 0, int(s.w), int(s.h), kWhite); }},
        {"bubble-tail",
         [](const Spec& s) {
             // Both triangles start at the top row, so there is ink down the two sides but none
             // across the top: the tail opens into the white of the box. A top outline would cut
             // it off from the bubble.
             FillPolygon(s.c, {{s.w * 0.2f, 0}, {s.w * 0.85f, 0}, {s.w * 0.05f, s.h - 1}}, kInk);
             FillPolygon(s.c, {{s.w * 0.3f, 0}, {s.w * 0.72f, 0}, {s.w * 0.18f, s.h - 6}}, kWhite);
         }},
        {"bubble-thought",
         [](const Spec& s) {
             const float r[3] = {s.w * 0.2f, s.w * 0.14f, s.w * 0.09f};
             const float x[3] = {s.w * 0.65f, s.w * 0.4f, s.w * 0.18f}, y[3] = {s.h * 0.22f, s.h * 0.55f, s.h * 0.82f};
             for (int i = 0; i < 3; ++i)
             {
                 s.c.FillDisc(x[i], y[i], r[i], kInk);
                 s.c.FillDisc(x[i], y[i], r[i] - 2, kWhite);
             }
         }},
        {"debris1",
         [](const Spec& s) {
             const float a = 2 * kPi * s.p;
             FillBox(s.c, s.w / 2, s.h / 2, s.w * 0.62f + 3, s.h * 0.38f + 3, a, kInk);
             FillBox(s.c, s.w / 2, s.h / 2, s.w * 0.62f, s.h * 0.38f, a, s.colour);
         }},
        {"debris2",
         [](const Spec& s) {
             const float a = 2 * kPi * s.p;
             std::vector<P> tri;
             // Steps of 2.1 radians are close to a third of a turn, which gives a nearly even
             // triangle that makes one full turn over the loop.
             for (int i = 0; i < 3; ++i)
                 tri.push_back(P{s.w / 2 + std::cos(a + i * 2.1f) * s.w * 0.42f, s.h / 2 + std::sin(a + i * 2.1f) * s.h * 0.42f});
             FillPolygon(s.c, tri, Shade(s.colour, 0.8f));
         }},
        {"debris3",
         [](const Spec& s) {
             const float a = 2 * kPi * s.p;
             s.c.Segment(s.w / 2 - std::cos(a) * s.w * 0.4f, s.h / 2 - std::sin(a) * s.h * 0.4f,
                         s.w / 2 + std::cos(a) * s.w * 0.4f, s.h / 2 + std::sin(a) * s.h * 0.4f, s.h * 0.22f,
                         s.accent);
         }},
        // Props, drawn standing on the bottom edge of the picture.
        {"bin",
         [](const Spec& s) {
             FillPolygon(s.c, {{s.w * 0.12f, s.h * 0.18f}, {s.w * 0.88f, s.h * 0.18f}, {s.w * 0.8f, s.h - 1}, {s.w * 0.2f, s.h - 1}}, kInk);
             FillPolygon(s.c, {{s.w * 0.15f, s.h * 0.2f}, {s.w * 0.85f, s.h * 0.2f}, {s.w * 0.78f, s.h - 3}, {s.w * 0.22f, s.h - 3}}, s.colour);
             // The slats lean inwards with the bin's sides: the first goes from 0.35 to 0.36 of
             // the width, the middle one stays at 0.5, and the last goes from 0.65 to 0.64. They
             // are drawn before the lid.
             for (int i = 1; i < 4; ++i)
                 s.c.Segment(s.w * (0.2f + 0.15f * i), s.h * 0.28f, s.w * (0.22f + 0.14f * i), s.h * 0.9f, 3, Shade(s.colour, 0.7f));
             Panel(s, s.w * 0.06f, s.h * 0.08f, s.w * 0.88f, s.h * 0.12f, s.accent);
             Panel(s, s.w * 0.4f, s.h * 0.02f, s.w * 0.2f, s.h * 0.08f, s.accent);
         }},
        {"crate",
         [](const Spec& s) {
             Panel(s, 1, s.h * 0.05f, s.w - 2, s.h * 0.95f - 1, s.colour);
             for (int i = 1; i < 4; ++i)
                 s.c.Segment(4, s.h * (0.05f + 0.23f * i), s.w - 4, s.h * (0.05f + 0.23f * i), 2, Shade(s.colour, 0.7f));
             s.c.Segment(6, s.h * 0.1f, s.w - 6, s.h - 6, 6, Shade(s.colour, 0.8f));
             s.c.FrameRect(1, int(s.h * 0.05f), int(s.w - 1), int(s.h - 1), 5, Shade(s.colour, 0.55f));
         }},
        {"barrel",
         [](const Spec& s) {
             // The ellipse shows above and below the straight body and gives the barrel its
             // rounded ends; the ink box over it makes the sides straight.
             FillEllipse(s.c, s.w / 2, s.h / 2 + 1, s.w * 0.48f, s.h * 0.49f, 0, kInk);
             s.c.FillRect(int(s.w * 0.1f), int(s.h * 0.08f), int(s.w * 0.9f), int(s.h * 0.95f), kInk);
             s.c.FillRect(int(s.w * 0.12f), int(s.h * 0.1f), int(s.w * 0.88f), int(s.h * 0.93f), s.colour);
             for (float y : {0.22f, 0.5f, 0.78f})
                 s.c.FillRect(int(s.w * 0.1f), int(s.h * y - 3), int(s.w * 0.9f), int(s.h * y + 3), s.accent);
             FillEllipse(s.c, s.w / 2, s.h * 0.1f, s.w * 0.38f, s.h * 0.05f, 0, Shade(s.colour, 0.6f));
         }},
        {"bench",
         [](const Spec& s) {
             for (float x : {0.12f, 0.85f})
                 s.c.FillRect(int(s.w * x), int(s.h * 0.2f), int(s.w * x + 7), int(s.h - 1), kInk);
             // The planks follow the legs so that they cover them and seem fixed to the front.
             Panel(s, 2, s.h * 0.55f, s.w - 4, s.h * 0.14f, s.colour);
             Panel(s, 6, s.h * 0.12f, s.w - 12, s.h * 0.12f, s.colour);
             Panel(s, 6, s.h * 0.3f, s.w - 12, s.h * 0.12f, s.colour);
         }},
        {"car",
         [](const Spec& s) {
             FillPolygon(s.c, {{s.w * 0.22f, s.h * 0.08f}, {s.w * 0.7f, s.h * 0.08f}, {s.w * 0.84f, s.h * 0.42f}, {s.w * 0.12f, s.h * 0.42f}}, kInk);
             // The coloured cabin reaches down to 0.44 of the height, past the top of the body at
             // 0.4. The body panel is drawn later and covers that overlap, so no gap can open
             // between the two.
             FillPolygon(s.c, {{s.w * 0.24f, s.h * 0.12f}, {s.w * 0.68f, s.h * 0.12f}, {s.w * 0.8f, s.h * 0.44f}, {s.w * 0.16f, s.h * 0.44f}}, s.colour);
             FillPolygon(s.c, {{s.w * 0.28f, s.h * 0.16f}, {s.w * 0.46f, s.h * 0.16f}, {s.w * 0.46f, s.h * 0.4f}, {s.w * 0.22f, s.h * 0.4f}}, Rgba{150, 210, 240, 255});
             FillPolygon(s.c, {{s.w * 0.5f, s.h * 0.16f}, {s.w * 0.66f, s.h * 0.16f}, {s.w * 0.75f, s.h * 0.4f}, {s.w * 0.5f, s.h * 0.4f}}, Rgba{150, 210, 240, 255});
             Panel(s, 1, s.h * 0.4f, s.w - 2, s.h * 0.38f, s.colour);
             s.c.FillRect(int(s.w * 0.03f), int(s.h * 0.5f), int(s.w * 0.08f), int(s.h * 0.6f), Rgba{255, 240, 160, 255});
             s.c.FillRect(int(s.w * 0.92f), int(s.h * 0.5f), int(s.w * 0.97f), int(s.h * 0.6f), Rgba{220, 30, 30, 255});
             // The wheels come after the body so that they overlap its lower edge. A centre at 0.8
             // of the height and a radius of 0.19 put their lowest point at 0.99, on the ground
             // line.
             Wheel(s, s.w * 0.22f, s.h * 0.8f, s.h * 0.19f);
             Wheel(s, s.w * 0.78f, s.h * 0.8f, s.h * 0.19f);
         }},
        {"sign",
         [](const Spec& s) {
             // The posts start at 0.4 of the height, behind a board that reaches to about 0.5, so
             // their tops stay hidden.
             for (float x : {0.2f, 0.78f})
                 s.c.FillRect(int(s.w * x), int(s.h * 0.4f), int(s.w * x + 6), int(s.h - 1), Rgba{120, 120, 130, 255});
             Panel(s, 1, 1, s.w - 2, s.h * 0.5f, s.colour);
             s.c.FrameRect(6, 6, int(s.w - 6), int(s.h * 0.5f - 4), 3, kWhite);
             FillPolygon(s.c, {{s.w * 0.5f, s.h * 0.1f}, {s.w * 0.62f, s.h * 0.28f}, {s.w * 0.38f, s.h * 0.28f}}, s.accent);
             s.c.FillRect(int(s.w * 0.46f), int(s.h * 0.26f), int(s.w * 0.54f), int(s.h * 0.42f), s.accent);
         }},
        {"sign-low",
         [](const Spec& s) {
             for (float x : {0.2f, 0.78f})
                 s.c.FillRect(int(s.w * x), int(s.h * 0.1f), int(s.w * x + 6), int(s.h - 1), Rgba{120, 120, 130, 255});
             Panel(s, 1, s.h * 0.45f, s.w - 2, s.h * 0.5f, s.colour);
             s.c.FrameRect(6, int(s.h * 0.45f + 5), int(s.w - 6), int(s.h * 0.95f - 4), 3, kWhite);
             // The arrow points down here, its tip at 0.88 of the height and its shaft above,
             // where the one on the "sign" shape points up.
             FillPolygon(s.c, {{s.w * 0.5f, s.h * 0.88f}, {s.w * 0.62f, s.h * 0.7f}, {s.w * 0.38f, s.h * 0.7f}}, s.accent);
             s.c.FillRect(int(s.w * 0.46f), int(s.h * 0.55f), int(s.w * 0.54f), int(s.h * 0.72f), s.accent);
         }},
        {"pillar",
         [](const Spec& s) {
             for (float x : {0.04f, 0.9f})
                 Panel(s, s.w * x, s.h * 0.2f, s.w * 0.06f, s.h * 0.8f - 1, Shade(s.colour, 0.7f));
             Panel(s, 1, s.h * 0.05f, s.w - 2, s.h * 0.25f, s.colour);
             for (int i = 0; i < 6; ++i)
                 s.c.Segment(s.w * (0.05f + 0.16f * i), s.h * 0.28f, s.w * (0.13f + 0.16f * i), s.h * 0.07f, 5, s.accent);
         }},
        {"fountain",
         [](const Spec& s) {
             FillEllipse(s.c, s.w / 2, s.h * 0.8f, s.w * 0.48f, s.h * 0.18f, 0, kInk);
             FillEllipse(s.c, s.w / 2, s.h * 0.8f, s.w * 0.46f, s.h * 0.16f, 0, s.colour);
             FillEllipse(s.c, s.w / 2, s.h * 0.75f, s.w * 0.38f, s.h * 0.08f, 0, Rgba{90, 160, 230, 255});
             s.c.FillRect(int(s.w * 0.45f), int(s.h * 0.35f), int(s.w * 0.55f), int(s.h * 0.75f), s.colour);
             for (int i = 0; i < 5; ++i)
             {
                 // Each drop's age within its flight. The five are a fifth of a loop apart, and
                 // fmod returns a drop to the spout when its flight ends, so the jet never breaks
                 // off.
                 const float k = std::fmod(s.p + i * 0.2f, 1.0f);
                 // The sine lifts the drop and the last term pulls it down: it leaves at 0.32 of
                 // the height, is near 0.22 halfway, and ends at 0.67, the top of the water. The
                 // middle drop goes straight up, while the outer two drift up to 0.32 of the width
                 // sideways.
                 const float x = s.w / 2 + (i - 2) * s.w * 0.08f * k * 2, y = s.h * 0.32f - std::sin(kPi * k) * s.h * 0.28f + k * s.h * 0.35f;
                 s.c.FillDisc(x, y, s.w * 0.035f + 2, Rgba{150, 200, 255, 220});
             }
         }},
        {"console",
         [](const Spec& s) {
             Panel(s, 1, s.h * 0.15f, s.w - 2, s.h * 0.85f - 1, s.colour);
             Panel(s, s.w * 0.15f, s.h * 0.22f, s.w * 0.7f, s.h * 0.32f, s.frame % 2 ? Rgba{40, 220, 120, 255} : Rgba{20, 120, 70, 255});
             for (int i = 0; i < 4; ++i)
                 s.c.FillDisc(s.w * (0.2f + 0.2f * i), s.h * 0.7f, s.w * 0.05f, (i + s.frame) % 3 ? s.accent : Rgba{255, 60, 60, 255});
         }},
        {"door",
         [](const Spec& s) {
             // The leaf slides right by up to 0.85 of the opening, so a strip of it normally stays
             // in sight. A door of one frame stays shut.
             const float open = s.t * (s.frames > 1 ? 0.85f : 0.0f);
             Panel(s, 1, 1, s.w - 2, s.h - 2, Shade(s.colour, 0.45f));
             const float x0 = 4 + open * (s.w - 8);
             // The leaf is drawn only while it is more than 4 pixels wide, the room its two
             // borders need. At a width of 100 the last frame puts x0 at 82.2, below the limit of
             // 92, and a strip remains; at 30 it is 22.7 against 22, and only the dark opening is
             // shown.
             if (x0 < s.w - 8)
             {
                 Panel(s, x0, 4, s.w - 4 - x0, s.h - 6, s.colour);
                 for (int r = 0; r < 4; ++r)
                     for (float x = x0 + 8; x < s.w - 10; x += 18)
                         s.c.FillDisc(x, 10 + r * (s.h - 20) / 3, 2.5f, Shade(s.colour, 0.6f));
                 s.c.FillRect(int(x0 + 6), int(s.h * 0.45f), int(x0 + 12), int(s.h * 0.55f), s.accent);
             }
         }},
        {"chandelier",
         [](const Spec& s) {
             s.c.Segment(s.w / 2, 0, s.w / 2, s.h * 0.35f, 3, kInk);
             FillEllipse(s.c, s.w / 2, s.h * 0.5f, s.w * 0.46f, s.h * 0.12f, 0, kInk);
             FillEllipse(s.c, s.w / 2, s.h * 0.5f, s.w * 0.44f, s.h * 0.1f, 0, s.colour);
             s.c.FillDisc(s.w / 2, s.h * 0.4f, s.w * 0.08f, s.colour);
             for (int i = 0; i < 5; ++i)
             {
                 const float x = s.w * (0.12f + 0.19f * i);
                 s.c.FillRect(int(x - 3), int(s.h * 0.28f), int(x + 3), int(s.h * 0.46f), kWhite);
                 FillEllipse(s.c, x, s.h * 0.24f, 4, 7, 0, Rgba{255, 200, 60, 255});
                 FillStar(s.c, x, s.h * 0.72f, 7, 3, 4, 0, WithAlpha(s.accent, 220));
             }
         }},
        {"incinerator",
         [](const Spec& s) {
             Panel(s, 1, s.h * 0.1f, s.w - 2, s.h * 0.9f - 1, s.colour);
             Panel(s, s.w * 0.2f, s.h * 0.35f, s.w * 0.6f, s.h * 0.4f, kInk);
             // Two full waves a loop bring the fire back to its first size, between 0.6 and 1.
             // Both flames use the same factor, so the yellow one stays inside the orange.
             const float flick = 0.8f + 0.2f * std::sin(2 * kPi * s.p * 2);
             FillEllipse(s.c, s.w / 2, s.h * 0.62f, s.w * 0.22f * flick, s.h * 0.14f * flick, 0, Rgba{255, 90, 20, 255});
             FillEllipse(s.c, s.w / 2, s.h * 0.64f, s.w * 0.12f * flick, s.h * 0.07f * flick, 0, Rgba{255, 230, 90, 255});
             Panel(s, s.w * 0.35f, 1, s.w * 0.3f, s.h * 0.12f, Shade(s.colour, 0.7f));
         }},
        {"window",
         [](const Spec& s) {
             Panel(s, 1, 1, s.w - 2, s.h - 2, Rgba{150, 200, 230, 255});
             // How far down the blind hangs, from 0.3 to 0.9 of the height; at phase 0 it is at
             // 0.6.
             const float drop = 0.3f + 0.6f * (0.5f + 0.5f * std::sin(2 * kPi * s.p));
             // Slats are 6 pixels high with gaps of 3. In a window 100 high, the blind at its
             // lowest has ten of them, starting at 6, 15 and so on to 87; at its highest it has
             // three.
             for (float y = 6; y < s.h * drop; y += 9)
                 s.c.FillRect(4, int(y), int(s.w - 4), int(y + 6), s.colour);
             // The centre bar comes last because it stands in front of the blind.
             s.c.FillRect(int(s.w / 2 - 2), 2, int(s.w / 2 + 2), int(s.h - 2), kInk);
         }},
        {"launcher",
         [](const Spec& s) {
             s.c.FillRect(int(s.w * 0.4f), int(s.h * 0.5f), int(s.w * 0.6f), int(s.h - 1), kInk);
             Panel(s, s.w * 0.1f, s.h * 0.55f, s.w * 0.8f, s.h * 0.2f, Shade(s.colour, 0.7f));
             FillBox(s.c, s.w / 2, s.h * 0.35f, s.w * 0.9f, s.h * 0.36f, 0.35f, kInk);
             FillBox(s.c, s.w / 2, s.h * 0.35f, s.w * 0.86f, s.h * 0.31f, 0.35f, s.colour);
             for (int i = 0; i < 3; ++i)
                 s.c.FillDisc(s.w * (0.14f + 0.06f * i), s.h * (0.3f + 0.09f * i) - s.w * 0.0f, s.h * 0.045f, s.accent);
         }},
        {"missile",
         [](const Spec& s) {
             FillPolygon(s.c, {{1, s.h / 2}, {s.w * 0.2f, s.h * 0.25f}, {s.w * 0.8f, s.h * 0.25f}, {s.w * 0.8f, s.h * 0.75f}, {s.w * 0.2f, s.h * 0.75f}}, kInk);
             FillPolygon(s.c, {{4, s.h / 2}, {s.w * 0.21f, s.h * 0.3f}, {s.w * 0.78f, s.h * 0.3f}, {s.w * 0.78f, s.h * 0.7f}, {s.w * 0.21f, s.h * 0.7f}}, s.colour);
             FillPolygon(s.c, {{s.w * 0.62f, s.h * 0.3f}, {s.w * 0.78f, s.h * 0.02f}, {s.w * 0.78f, s.h * 0.3f}}, s.accent);
             FillPolygon(s.c, {{s.w * 0.62f, s.h * 0.7f}, {s.w * 0.78f, s.h * 0.98f}, {s.w * 0.78f, s.h * 0.7f}}, s.accent);
             const float k = 0.7f + 0.3f * std::sin(2 * kPi * s.p);
             // The flame is centred at 0.9 of the width and at most 0.1 wide to each side, so even
             // at full size it ends at the picture's edge and is not cut off.
             FillEllipse(s.c, s.w * 0.9f, s.h / 2, s.w * 0.1f * k, s.h * 0.18f, 0, Rgba{255, 150, 30, 255});
         }},
        {"hydrant",
         [](const Spec& s) {
             Panel(s, s.w * 0.25f, s.h * 0.2f, s.w * 0.5f, s.h * 0.8f - 1, s.colour);
             FillEllipse(s.c, s.w / 2, s.h * 0.2f, s.w * 0.26f, s.h * 0.14f, 0, s.colour);
             Panel(s, s.w * 0.05f, s.h * 0.4f, s.w * 0.9f, s.h * 0.12f, s.accent);
         }},
        {"cone",
         [](const Spec& s) {
             FillPolygon(s.c, {{s.w * 0.5f, 1}, {s.w * 0.85f, s.h * 0.9f}, {s.w * 0.15f, s.h * 0.9f}}, s.colour);
             s.c.FillRect(int(s.w * 0.3f), int(s.h * 0.45f), int(s.w * 0.7f), int(s.h * 0.58f), kWhite);
             s.c.FillRect(1, int(s.h * 0.88f), int(s.w - 1), int(s.h - 1), Shade(s.colour, 0.6f));
         }},
        {"vending",
         [](const Spec& s) {
             Panel(s, 1, 1, s.w - 2, s.h - 2, s.colour);
             Panel(s, s.w * 0.1f, s.h * 0.08f, s.w * 0.55f, s.h * 0.6f, Rgba{200, 230, 250, 255});
             // Twelve goods in a chequered pattern. The last column ends at 0.56 of the width and
             // the last row at 0.62 of the height, inside the pane, which reaches to 0.65 and
             // 0.68.
             for (int r = 0; r < 4; ++r)
                 for (int k = 0; k < 3; ++k)
                     s.c.FillRect(int(s.w * (0.14f + 0.16f * k)), int(s.h * (0.12f + 0.14f * r)),
                                  int(s.w * (0.24f + 0.16f * k)), int(s.h * (0.2f + 0.14f * r)), (r + k) % 2 ? s.accent : Rgba{220, 40, 40, 255});
             Panel(s, s.w * 0.15f, s.h * 0.76f, s.w * 0.5f, s.h * 0.12f, kInk);
         }},
        {"boxes",
         [](const Spec& s) {
             Panel(s, 1, s.h * 0.45f, s.w * 0.55f, s.h * 0.55f - 1, s.colour);
             Panel(s, s.w * 0.5f, s.h * 0.55f, s.w * 0.48f, s.h * 0.45f - 1, Shade(s.colour, 0.85f));
             // The upper box is painted last, over the top edge of the left one, so it seems to
             // stand on it.
             Panel(s, s.w * 0.18f, s.h * 0.05f, s.w * 0.5f, s.h * 0.42f, Shade(s.colour, 1.1f));
             for (float y : {0.25f, 0.7f})
                 s.c.FillRect(int(s.w * 0.2f), int(s.h * y), int(s.w * 0.66f), int(s.h * y + 4), s.accent);
         }},
        // Pick-up items and weapons lying on the ground; a glint runs over them (frame phase p).
        {"can",
         [](const Spec& s) {
             Panel(s, s.w * 0.3f, s.h * 0.12f, s.w * 0.4f, s.h * 0.8f, s.colour);
             s.c.FillRect(int(s.w * 0.34f), int(s.h * 0.4f), int(s.w * 0.66f), int(s.h * 0.62f), s.accent);
             // The stripe has to be the last thing drawn on an item, or the parts painted after it
             // would cover it.
             Glint(s);
         }},
        {"bottle",
         [](const Spec& s) {
             Panel(s, s.w * 0.42f, s.h * 0.05f, s.w * 0.16f, s.h * 0.25f, s.colour);
             Panel(s, s.w * 0.3f, s.h * 0.28f, s.w * 0.4f, s.h * 0.67f, s.colour);
             s.c.FillRect(int(s.w * 0.34f), int(s.h * 0.5f), int(s.w * 0.66f), int(s.h * 0.72f), s.accent);
             Glint(s);
         }},
        {"burger",
         [](const Spec& s) {
             FillEllipse(s.c, s.w / 2, s.h * 0.4f, s.w * 0.42f, s.h * 0.22f, 0, kInk);
             FillEllipse(s.c, s.w / 2, s.h * 0.4f, s.w * 0.4f, s.h * 0.2f, 0, Rgba{220, 150, 60, 255});
             // The fillings cover the lower half of the ellipse above, which leaves only a dome
             // for the top of the bun.
             s.c.FillRect(int(s.w * 0.1f), int(s.h * 0.5f), int(s.w * 0.9f), int(s.h * 0.58f), Rgba{70, 170, 50, 255});
             s.c.FillRect(int(s.w * 0.12f), int(s.h * 0.58f), int(s.w * 0.88f), int(s.h * 0.7f), Rgba{110, 50, 30, 255});
             Panel(s, s.w * 0.1f, s.h * 0.7f, s.w * 0.8f, s.h * 0.15f, Rgba{220, 150, 60, 255});
             Glint(s);
         }},
        {"medkit",
         [](const Spec& s) {
             Panel(s, s.w * 0.1f, s.h * 0.25f, s.w * 0.8f, s.h * 0.62f, kWhite);
             s.c.FillRect(int(s.w * 0.44f), int(s.h * 0.34f), int(s.w * 0.56f), int(s.h * 0.78f), s.colour);
             s.c.FillRect(int(s.w * 0.28f), int(s.h * 0.5f), int(s.w * 0.72f), int(s.h * 0.62f), s.colour);
             Glint(s);
         }},
        {"cup",
         [](const Spec& s) {
             FillPolygon(s.c, {{s.w * 0.18f, s.h * 0.1f}, {s.w * 0.82f, s.h * 0.1f}, {s.w * 0.62f, s.h * 0.55f}, {s.w * 0.38f, s.h * 0.55f}}, s.colour);
             for (float x : {0.12f, 0.88f})
                 s.c.Segment(s.w * x, s.h * 0.16f, s.w * (x < 0.5f ? 0.3f : 0.7f), s.h * 0.42f, 3, Shade(s.colour, 0.7f));
             s.c.FillRect(int(s.w * 0.46f), int(s.h * 0.55f), int(s.w * 0.54f), int(s.h * 0.75f), s.colour);
             Panel(s, s.w * 0.26f, s.h * 0.75f, s.w * 0.48f, s.h * 0.18f, Shade(s.colour, 0.6f));
             Glint(s);
         }},
        {"coin",
         [](const Spec& s) {
             s.c.FillDisc(s.w / 2, s.h / 2, s.w * 0.42f, kInk);
             s.c.FillDisc(s.w / 2, s.h / 2, s.w * 0.38f, s.colour);
             s.c.FillRect(int(s.w * 0.36f), int(s.h * 0.36f), int(s.w * 0.64f), int(s.h * 0.62f), Shade(s.colour, 0.65f));
             for (int i = 0; i < 3; ++i)
                 s.c.FillRect(int(s.w * (0.38f + 0.09f * i)), int(s.h * 0.3f), int(s.w * (0.45f + 0.09f * i)), int(s.h * 0.38f), Shade(s.colour, 0.65f));
             Glint(s);
         }},
        {"statuette",
         [](const Spec& s) {
             s.c.FillDisc(s.w / 2, s.h * 0.16f, s.w * 0.1f, s.colour);
             FillPolygon(s.c, {{s.w * 0.38f, s.h * 0.26f}, {s.w * 0.62f, s.h * 0.26f}, {s.w * 0.58f, s.h * 0.62f}, {s.w * 0.42f, s.h * 0.62f}}, s.colour);
             s.c.Segment(s.w * 0.4f, s.h * 0.3f, s.w * 0.22f, s.h * 0.14f, 4, s.colour);
             s.c.Segment(s.w * 0.6f, s.h * 0.3f, s.w * 0.8f, s.h * 0.42f, 4, s.colour);
             // The plinth reaches from 0.62 to 0.94 of the height because Label writes the
             // statuette's two letters on it, with their baseline at 0.9.
             Panel(s, s.w * 0.22f, s.h * 0.62f, s.w * 0.56f, s.h * 0.32f, Shade(s.colour, 0.55f));
             Glint(s);
         }},
        {"trophy-arm",
         [](const Spec& s) {
             FillBox(s.c, s.w * 0.5f, s.h * 0.42f, s.w * 0.16f, s.h * 0.5f, 0.0f, s.colour);
             s.c.FillDisc(s.w * 0.5f, s.h * 0.17f, s.w * 0.16f, s.colour);
             s.c.Segment(s.w * 0.38f, s.h * 0.12f, s.w * 0.62f, s.h * 0.12f, 2, Shade(s.colour, 0.6f));
             Panel(s, s.w * 0.2f, s.h * 0.68f, s.w * 0.6f, s.h * 0.26f, Shade(s.colour, 0.55f));
             Glint(s);
         }},
        {"tablet",
         [](const Spec& s) {
             Panel(s, s.w * 0.1f, s.h * 0.1f, s.w * 0.8f, s.h * 0.82f, s.colour);
             s.c.FrameRect(int(s.w * 0.16f), int(s.h * 0.16f), int(s.w * 0.84f), int(s.h * 0.86f), 2, s.accent);
             Glint(s);
         }},
        {"golf-club",
         [](const Spec& s) {
             s.c.Segment(s.w * 0.06f, s.h * 0.5f, s.w * 0.82f, s.h * 0.5f, 4, Rgba{190, 190, 200, 255});
             Panel(s, s.w * 0.02f, s.h * 0.3f, s.w * 0.2f, s.h * 0.4f, s.accent);
             FillPolygon(s.c, {{s.w * 0.8f, s.h * 0.2f}, {s.w * 0.98f, s.h * 0.25f}, {s.w * 0.98f, s.h * 0.9f}, {s.w * 0.84f, s.h * 0.9f}}, s.colour);
             Glint(s);
         }},
        {"taser",
         [](const Spec& s) {
             Panel(s, s.w * 0.05f, s.h * 0.25f, s.w * 0.6f, s.h * 0.45f, s.colour);
             Panel(s, s.w * 0.08f, s.h * 0.6f, s.w * 0.2f, s.h * 0.35f, Shade(s.colour, 0.6f));
             for (float y : {0.32f, 0.58f})
                 s.c.Segment(s.w * 0.65f, s.h * y, s.w * 0.8f, s.h * y, 2, kInk);
             // The spark shows on odd frames only, so it flickers, and a picture of a single frame
             // has none.
             if (s.frame % 2 == 1)
                 shapes::Zigzag(s.c, {{s.w * 0.8f, s.h * 0.32f}, {s.w * 0.88f, s.h * 0.5f}, {s.w * 0.8f, s.h * 0.58f}}, 2, s.accent);
             Glint(s);
         }},
        // A hit word's bubble; the word itself is written over it by its own animation.
        {"word-bubble",
         [](const Spec& s) {
             FillStar(s.c, s.w / 2, s.h / 2, s.w * 0.48f, s.w * 0.36f, 12, s.p * 0.3f, kInk);
             FillStar(s.c, s.w / 2, s.h / 2, s.w * 0.45f, s.w * 0.33f, 12, s.p * 0.3f, s.colour);
         }},
        {"word", [](const Spec&) {}},
        {"lever",
         [](const Spec& s) {
             Panel(s, s.w * 0.2f, s.h * 0.55f, s.w * 0.6f, s.h * 0.45f - 1, s.colour);
             // The lean from upright, in radians: from 0.6 to the left on the first frame to 0.6
             // to the right on the last. A lever of one frame stays on the left.
             const float a = -0.6f + 1.2f * s.t;
             // The sine gives x and the cosine y because the angle is measured from straight up.
             // The knob repeats the same two terms, so change both together or it will come off
             // the stick.
             s.c.Segment(s.w / 2, s.h * 0.6f, s.w / 2 + std::sin(a) * s.h * 0.5f, s.h * 0.6f - std::cos(a) * s.h * 0.5f, 5, kInk);
             s.c.FillDisc(s.w / 2 + std::sin(a) * s.h * 0.5f, s.h * 0.6f - std::cos(a) * s.h * 0.5f, s.w * 0.1f, s.accent);
         }},
    };
    return shapes;
}

// A smashed prop: the top corner torn away along a jagged line, the rest darkened and cracked.
void Smash(Canvas& c, Rgba colour)
{
    const float w = float(c.Width()), h = float(c.Height());
    // The torn area is drawn on a canvas of its own, since a filled polygon can only add colour to
    // the picture, while the loop below needs to know which pixels to clear.
    Canvas mask(c.Width(), c.Height());
    // The outer points lie one pixel beyond the picture, so the top and right edges are fully
    // covered and no thin rim of the prop survives there.
    FillPolygon(mask, {{w * 0.25f, -1}, {w + 1, -1}, {w + 1, h * 0.6f}, {w * 0.8f, h * 0.45f}, {w * 0.68f, h * 0.55f},
                       {w * 0.55f, h * 0.32f}, {w * 0.42f, h * 0.38f}, {w * 0.35f, h * 0.15f}},
                Rgba{255, 255, 255, 255});
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
        {
            // Pixels more than half covered by the mask are cleared. Of the rest only those with
            // some alpha are darkened, so the empty background stays as it was.
            if (mask.Get(x, y).a > 127)
                c.Set(x, y, Rgba{});
            else if (c.Get(x, y).a)
            {
                Rgba p = c.Get(x, y);
                c.Set(x, y, Shade(p, 0.7f));
            }
        }
    // The cracks follow the darkening, below the torn edge where the prop still stands. They are
    // drawn whether or not the shape covers that spot.
    c.Segment(w * 0.3f, h * 0.5f, w * 0.45f, h * 0.7f, 2, kInk);
    c.Segment(w * 0.45f, h * 0.7f, w * 0.4f, h * 0.9f, 2, kInk);
    c.Segment(w * 0.6f, h * 0.6f, w * 0.7f, h * 0.8f, 2, kInk);
    (void)colour;
}

// Splits a pose into its shape name and the broken flag: "bin-broken" gives "bin" and true, "bin"
// gives "bin" and false. The ending works with any shape in the table, not only props. The bare
// word "-broken" is left as it is, because nothing would remain to look up.
std::string BaseShape(const std::string& shape, bool& broken)
{
    const std::string suffix = "-broken";
    broken = shape.size() > suffix.size() && shape.compare(shape.size() - suffix.size(), suffix.size(), suffix) == 0;
    return broken ? shape.substr(0, shape.size() - suffix.size()) : shape;
}
} // namespace

// The font is kept for the painter's lifetime. Label sets its pixel size afresh for each text, so
// no size carries over from one picture to the next.
ThingPainter::ThingPainter(const std::string& fontPath) : m_Font(fontPath) {}

// Meant to be asked before Paint, which looks the shape up with at() and throws std::out_of_range
// for an unknown one. The ending is removed in the same way as there, so both agree on what counts
// as known.
bool ThingPainter::IsKnownShape(const std::string& shape)
{
    bool broken = false;
    return Shapes().count(BaseShape(shape, broken)) != 0;
}

std::string ThingPainter::KnownShapes()
{
    std::string names;
    // The map keeps its keys sorted, so the list comes out in alphabetical order whatever the
    // order in the table.
    for (const auto& entry : Shapes())
        names += (names.empty() ? "" : ", ") + entry.first;
    return names + " (props also as <shape>-broken)";
}

// Writes text on the three shapes that carry it. The text comes from the animation's name, not
// from a key in the description file, so renaming such an animation changes its picture.
void ThingPainter::Label(Canvas& picture, const AnimationEntry& a, const std::string& shape)
{
    auto after = [&](const std::string& prefix) {
        // What follows the prefix, or an empty string if the name does not begin with it:
        // "Onomatopee_Pow" gives "Pow". An empty result leads to the early return below, so a name
        // of another form gets no text and no error.
        return a.name.compare(0, prefix.size(), prefix) == 0 ? a.name.substr(prefix.size()) : std::string();
    };
    std::string text;
    float share = 0.3f; // of the picture's height
    if (shape == "word")
        text = after("Onomatopee_"), share = 0.6f;
    else if (shape == "statuette")
        text = after("Item_Statuette").substr(0, 2);
    else if (shape == "tablet")
        text = after("Item_Tablette"), share = 0.22f;
    if (text.empty())
        return;
    // A share of the height, but never under 8 pixels: a word in a picture 60 high starts at 36.
    int size = std::max(8, int(float(picture.Height()) * share));
    m_Font.SetPixelSize(size);
    // Shrinks the text one pixel at a time until it leaves 2 pixels free on each side for the
    // outline. It stops at 8 even if the text is still too wide, and then the text sticks out
    // equally on both sides.
    while (size > 8 && m_Font.MeasureText(text) > picture.Width() - 4)
        m_Font.SetPixelSize(--size);
    // Capitals are taken to be two thirds of the font size high. With a height of 60 and a size of
    // 36 the baseline is (60 + 24) / 2 = 42, so letters span 18 to 42 and sit in the middle. This
    // uses the size left after shrinking.
    const int baseline = shape == "statuette" ? int(float(picture.Height()) * 0.9f) : (picture.Height() + size * 2 / 3) / 2;
    m_Font.DrawText(picture, text, (picture.Width() - m_Font.MeasureText(text)) / 2, baseline, kWhite, kInk, 2.0f);
}

// Draws one frame of the animation; frameIndex counts from 0 and a.frames has to be at least 1, as
// the phase divides by it.
PaintedFrame ThingPainter::Paint(const FigureEntry& figure, const AnimationEntry& a, int frameIndex)
{
    bool broken = false;
    const std::string shape = BaseShape(a.pose, broken);
    PaintedFrame out;
    // The animation's own size is used with no fallback to the figure's, so a width or height of 0
    // must have been filled in before this call.
    out.picture = Canvas(a.width, a.height);
    // The values follow the order of Spec's fields, so moving a field there means moving its value
    // here. An animation's own colour wins over the figure's body colour; the accent always comes
    // from the figure.
    const Spec s{out.picture,
                 float(a.width),
                 float(a.height),
                 a.hasColour ? a.colour : figure.body,
                 figure.accent,
                 frameIndex,
                 a.frames,
                 float(frameIndex) / float(a.frames),
                 a.frames > 1 ? float(frameIndex) / float(a.frames - 1) : 0.0f};
    Shapes().at(shape)(s);
    // Text goes on before the damage, so a broken picture has its lettering torn and darkened as
    // well.
    Label(out.picture, a, shape);
    if (broken)
        Smash(out.picture, s.colour);
    if (a.trim)
    {
        // A copy, because the result that holds the picture is itself overwritten by the next
        // statement.
        const Canvas whole = out.picture;
        // Passes the owner's origin in picture pixels. Offsets count upwards and pictures
        // downwards, hence the opposite signs: a 100x80 picture with offset 10,20 has its origin
        // at 40,60, left of and below its centre. This point stays put when the borders are
        // cropped, so the thing does not move.
        out = Trim(whole, whole.Width() * 0.5f - a.offsetX, whole.Height() * 0.5f + a.offsetY);
    }
    else
        out.offsetX = a.offsetX, out.offsetY = a.offsetY;
    // Set last because trimming replaces the whole result, and a custom point stored earlier would
    // be lost.
    out.hasCustom = a.hasCustom, out.customX = a.customX, out.customY = a.customY;
    return out;
}
