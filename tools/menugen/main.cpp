// Draws the pictures of the menu screens: backgrounds, boxes, buttons, arrows, logos and the game-over
// title. The pictures to draw are the "still" entries of a sprite description file (see
// tools/spritegen/SpriteList.h): each frame becomes the stand-alone image "<Name>_<frame>.tga", which the
// sprite manager loads by name. A still that this tool cannot draw is an error, so the list and the
// drawings stay in step.
// Pictures are drawn at their size on the 1920 x 1080 HUD: one pixel a HUD unit. Buttons have two
// frames, the normal look and the highlighted look.
//
// menugen --out FOLDER --ttf FONT.ttf LIST.sprites

#include "Canvas.h"
#include "GlyphRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <stdexcept>
#include <string>
#include <vector>

using namespace imagekit;

namespace
{
// The ink colour outlines shapes and letters and, through Mix, also darkens other colours. The
// last three are the heroes' colours, shared by their cards, selection boxes and menu backgrounds,
// so a change here recolours a hero in all of those. The medal table writes its colours out as
// numbers and does not follow.
const Rgba kInk{16, 16, 22, 255};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kOrange{255, 140, 26, 255};
const Rgba kRazad{216, 58, 46, 255};
const Rgba kZerido{46, 111, 216, 255};
const Rgba kDozi{200, 76, 184, 255};

// Goes from a at t = 0 to b at t = 1, alpha included, so translucent colours fade as well. t must
// stay within 0..1, or a channel can leave the range of a byte.
Rgba Mix(Rgba a, Rgba b, float t)
{
    // The subtraction is done in int, so a falling channel works too; the added 0.5 turns the
    // cast's truncation into rounding. From 16 to 255 at t = 0.5: 16 + 119.5 + 0.5 = 136.
    auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return Rgba{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// A filled polygon (even-odd rule), sampled four times a pixel for soft edges.
void FillPolygon(Canvas& c, std::vector<std::pair<float, float>> const& points, Rgba colour)
{
    // These start values are reversed on purpose: with no points they stay as they are, the first
    // row lies beyond the last and nothing is drawn.
    float minY = 1e9f, maxY = -1e9f;
    for (auto const& p : points)
        minY = std::min(minY, p.second), maxY = std::max(maxY, p.second);
    // Only the rows the shape touches are visited, clipped to the canvas, so points may lie
    // outside the picture.
    int const y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int const y1 = std::min(c.Height() - 1, static_cast<int>(std::ceil(maxY)));
    for (int y = y0; y <= y1; ++y)
    {
        // Coverage is gathered for the whole row first and blended once at the end. Blending each
        // sample line by itself would lay a translucent colour over itself.
        std::vector<float> coverage(static_cast<size_t>(c.Width()), 0.0f);
        // Two sample lines cross each pixel row, each worth half of the coverage. Sideways no
        // sampling is needed, as the covered width of a pixel is computed exactly.
        for (float sub : {0.25f, 0.75f})
        {
            float const sy = y + sub;
            std::vector<float> crossings;
            for (size_t i = 0; i < points.size(); ++i)
            {
                // The modulo joins the last point back to the first, so callers need not repeat
                // it. An edge counts only if its ends lie on different sides of the sample line,
                // with "on the line" belonging to one side. A corner the outline passes through on
                // the line thus gives one crossing, and a level edge gives none, which also keeps
                // the division below from dividing by zero.
                auto const& a = points[i];
                auto const& b = points[(i + 1) % points.size()];
                if ((a.second <= sy) != (b.second <= sy))
                    crossings.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
            }
            // Sorted from left to right, the crossings pair up as entry and exit: 0 with 1, 2 with
            // 3. This is the even-odd rule, and it makes the direction in which the points are
            // listed irrelevant.
            std::sort(crossings.begin(), crossings.end());
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                for (int x = std::max(0, static_cast<int>(crossings[i])); x < c.Width() && x < crossings[i + 1]; ++x)
                {
                    // The part of this pixel inside the span. A span from 10.25 to 12 gives pixel
                    // 10 a width of 0.75, hence 0.375 from this sample line, and pixel 11 a full
                    // 0.5.
                    float const left = std::max(static_cast<float>(x), crossings[i]);
                    float const right = std::min(static_cast<float>(x + 1), crossings[i + 1]);
                    if (right > left)
                        coverage[static_cast<size_t>(x)] += (right - left) * 0.5f;
                }
        }
        // The cap at 1 catches rounding when several spans add up in one pixel.
        for (int x = 0; x < c.Width(); ++x)
            if (coverage[static_cast<size_t>(x)] > 0.0f)
                c.Blend(x, y, colour, std::min(1.0f, coverage[static_cast<size_t>(x)]));
    }
}

// A box with cut corners, outlined in ink; the fill runs from top to bottom colour.
void Panel(Canvas& c, int x0, int y0, int x1, int y1, int cut, Rgba top, Rgba bottom, int border, Rgba rim)
{
    // The eight corners of the box, moved inwards by inset. The cut shrinks by only 0.4 of the
    // inset, so the slanted edges move in by about 1.13 times as much as the straight ones: a
    // border of 5 is about 5.7 wide across a corner.
    auto shape = [&](float inset) {
        float const l = x0 + inset, t = y0 + inset, r = x1 - inset, b = y1 - inset, k = cut - inset * 0.4f;
        return std::vector<std::pair<float, float>>{{l + k, t}, {r - k, t}, {r, t + k}, {r, b - k},
                                                    {r - k, b}, {l + k, b}, {l, b - k}, {l, t + k}};
    };
    // Three nested shapes: ink fills the whole box, the rim colour starts one border width in, and
    // the gradient starts two in. The visible ink and rim are therefore each about one border
    // wide, and the inside loses twice the border on every side.
    FillPolygon(c, shape(0), kInk);
    FillPolygon(c, shape(static_cast<float>(border)), rim);
    // This second canvas is only a mask: the white shape's alpha tells how much of each pixel
    // belongs to the inside, soft edges included.
    Canvas fill(c.Width(), c.Height());
    FillPolygon(fill, shape(static_cast<float>(border * 2)), kWhite);
    for (int y = y0; y < y1 && y < c.Height(); ++y)
    {
        // The divisor is one less than the height, so the last row gets exactly the bottom colour;
        // the max keeps a box one row high from dividing by zero. Rows start at y0 without
        // clamping, so callers pass 0 or more.
        Rgba const row = Mix(top, bottom, static_cast<float>(y - y0) / std::max(1, y1 - y0 - 1));
        for (int x = std::max(0, x0); x < x1 && x < c.Width(); ++x)
        {
            // The fill replaces what lies under it, so a translucent inside stays translucent.
            float const coverage = fill.Get(x, y).a / 255.0f;
            // Pixels outside the mask are left alone, which keeps the ink and rim drawn above. On
            // the soft edge the pixel moves from the rim colour towards the row's colour, alpha
            // included.
            if (coverage > 0.0f)
                c.Set(x, y, Mix(c.Get(x, y), row, coverage));
        }
    }
}

// Holds the one font that the drawings share, so the font file is named once for a whole run. Most
// methods return a finished canvas of their own; Title, Logo and Hero draw onto a canvas passed
// in, over what is already there, so the order of the calls decides what ends up in front.
class Painter
{
public:
    explicit Painter(std::string const& ttf) : m_Font(ttf) {}

    // Text centred on x, its baseline at y; size in pixels.
    void Title(Canvas& c, std::string const& text, int x, int baseline, int size, Rgba fill, Rgba outline, float width)
    {
        // Size and stretch are set on each call because the font keeps them from the last text
        // drawn. Both must come before MeasureText, or the text would be centred by the width of
        // another size.
        m_Font.SetPixelSize(size);
        m_Font.SetHorizontalStretch(1.0f);
        m_Font.DrawText(c, text, x - m_Font.MeasureText(text) / 2, baseline, fill, outline, width);
    }

    // The dark city dusk every menu background starts from: a gradient, slanted light bands and a
    // skyline along the bottom edge.
    Canvas Backdrop()
    {
        // Every background gets the same picture, as nothing here depends on the caller or on an
        // earlier call.
        Canvas c(1920, 1080);
        Rgba const top{22, 24, 52, 255};
        Rgba const bottom{92, 44, 70, 255};
        for (int y = 0; y < c.Height(); ++y)
            c.FillRect(0, y, c.Width(), y + 1, Mix(top, bottom, y / 1079.0f));
        for (int band = 0; band < 6; ++band)
        {
            // Each band is 140 wide and moves 400 to the left on its way down. Band 1 starts at x
            // = 120 on the top edge and reaches the bottom edge at -280; FillPolygon clips what
            // lies outside. An alpha of 10 out of 255 keeps the bands faint.
            float const x = -300.0f + band * 420.0f;
            FillPolygon(c, {{x, 0}, {x + 140, 0}, {x - 260, 1080}, {x - 400, 1080}}, Rgba{255, 255, 255, 10});
        }
        // A fixed seed instead of a random one gives the same skyline on each run and in each
        // menu, so pictures do not change when the tool is run again.
        uint32_t seed = 12345u;
        auto next = [&seed](int low, int high) {
            // The multiplication wraps at 32 bits, which is well defined for an unsigned type. The
            // lowest 8 bits are dropped because in such a generator they repeat after short
            // cycles. The + 1 makes both ends of the range possible: next(0, 4) gives 0 to 4.
            seed = seed * 1664525u + 1013904223u;
            return low + static_cast<int>((seed >> 8) % static_cast<uint32_t>(high - low + 1));
        };
        // The loop ends because each building moves x on by at least 70. The last one may run past
        // the right edge.
        for (int x = 0; x < c.Width();)
        {
            // Width and height are drawn in separate statements to fix their order. All draws
            // share one seed, so adding, removing or swapping a call changes every building and
            // window after it.
            int const w = next(70, 160);
            int const h = next(120, 320);
            // Windows keep 12 from the left wall and 16 from the roof, and a new one starts only
            // if it stays clear of the right wall. A building 70 wide has columns at 12 and 40;
            // the next, at 68, would not fit. At a height of 120 the rows start at 976, 1010 and
            // 1044. About one window in five is lit.
            c.FillRect(x, 1080 - h, x + w, 1080, Rgba{14, 14, 30, 255});
            for (int wy = 1080 - h + 16; wy < 1060; wy += 34)
                for (int wx = x + 12; wx + 14 < x + w - 8; wx += 28)
                    if (next(0, 4) == 0)
                        c.FillRect(wx, wy, wx + 12, wy + 16, Rgba{250, 210, 120, 200});
            // A gap of 0 to 12 lets the sky show between some buildings.
            x += w + next(0, 12);
        }
        return c;
    }

    void Logo(Canvas& c, int cx, int cy, float scale)
    {
        // The two baselines are placed around cy, and the fractions are cut off. At scale 1.2 and
        // cy = 150, the small word is 57 high with its baseline at 102, the large one 144 high
        // with its baseline at 224. Only the large word's outline grows with the scale.
        Title(c, "THE", cx, cy - static_cast<int>(40 * scale), static_cast<int>(48 * scale), kWhite, kInk, 3);
        Title(c, "BRAWLERS", cx, cy + static_cast<int>(62 * scale), static_cast<int>(120 * scale), kOrange, kInk,
              6 * scale);
    }

    // A hero drawn as a bold silhouette in his colour, standing on (x, ground).
    void Hero(Canvas& c, float x, float ground, float height, Rgba colour, bool fists)
    {
        // All measures are tenths of the height, so a hero keeps his proportions at any size. At a
        // height of 600 a unit is 60: the head's centre is 540 above the ground and its top 597.
        float const u = height / 10.0f;
        Rgba const dark = Mix(colour, kInk, 0.35f);
        // The legs come first and reach up to 4.6 units, while the body drawn over them ends at
        // 4.4. This overlap hides the joint.
        FillPolygon(c, {{x - 1.6f * u, ground}, {x - 0.7f * u, ground - 4.6f * u}, {x - 0.1f * u, ground - 4.6f * u},
                        {x - 0.5f * u, ground}},
                    dark);
        FillPolygon(c, {{x + 0.5f * u, ground}, {x + 0.1f * u, ground - 4.6f * u}, {x + 0.7f * u, ground - 4.6f * u},
                        {x + 1.6f * u, ground}},
                    dark);
        FillPolygon(c, {{x - 1.5f * u, ground - 8.0f * u}, {x + 1.5f * u, ground - 8.0f * u},
                        {x + 1.0f * u, ground - 4.4f * u}, {x - 1.0f * u, ground - 4.4f * u}},
                    colour);
        c.FillDisc(x, ground - 9.0f * u, 0.95f * u, Rgba{236, 196, 160, 255});
        // Only the arm on the left of the picture changes with fists: its hand is at 9.4 units
        // when raised and at 5.6 when hanging. The hand below repeats the same choice, so the two
        // must be changed together.
        c.Segment(x - 1.4f * u, ground - 7.6f * u, x - 2.6f * u, fists ? ground - 9.4f * u : ground - 5.6f * u,
                  0.7f * u, colour);
        c.Segment(x + 1.4f * u, ground - 7.6f * u, x + 2.6f * u, ground - 6.0f * u, 0.7f * u, colour);
        c.FillDisc(x - 2.6f * u, fists ? ground - 9.4f * u : ground - 5.6f * u, 0.55f * u, Rgba{236, 196, 160, 255});
        c.FillDisc(x + 2.6f * u, ground - 6.0f * u, 0.55f * u, Rgba{236, 196, 160, 255});
    }

    // A button: frame 0 steel, frame 1 lit in orange.
    Canvas Button(int w, int h, int frame)
    {
        Canvas c(w, h);
        bool const lit = frame == 1;
        // Only frame 1 is lit; any other number gives the normal look. The corner cut follows the
        // height: 21 for a button 84 high, 28 for one 112 high.
        Panel(c, 0, 0, w, h, h / 4, lit ? Rgba{255, 180, 70, 255} : Rgba{84, 96, 130, 255},
              lit ? Rgba{200, 90, 10, 255} : Rgba{36, 42, 64, 255}, 3, lit ? kWhite : Rgba{150, 165, 200, 255});
        return c;
    }

    // An arrow in a small button, pointing left (-1) or right (1).
    Canvas Arrow(int w, int h, int frame, int direction, bool inBox)
    {
        Canvas c(w, h);
        bool const lit = frame == 1;
        if (inBox)
            Panel(c, 0, 0, w, h, h / 4, lit ? Rgba{255, 180, 70, 255} : Rgba{84, 96, 130, 255},
                  lit ? Rgba{200, 90, 10, 255} : Rgba{36, 42, 64, 255}, 3, lit ? kWhite : Rgba{150, 165, 200, 255});
        // s is half the height of the arrow head. It is taken from the smaller side so the head
        // fits both ways, and is smaller in a box to stay clear of the border.
        float const cx = w / 2.0f, cy = h / 2.0f, s = std::min(w, h) * (inBox ? 0.3f : 0.42f);
        float const d = static_cast<float>(direction);
        // The direction multiplies the sideways offsets only, which mirrors the head. For 80 x 100
        // pointing left, s is 33.6: the tip is at x = 6.4 and the back at 46.7, from y = 16.4 to
        // 83.6.
        std::vector<std::pair<float, float>> head{{cx + d * s, cy}, {cx - d * 0.2f * s, cy - s}, {cx - d * 0.2f * s, cy + s}};
        // Without a box behind it the arrow needs its own outline: a larger ink triangle drawn
        // first. In the 80 x 100 case its tip is at 1.4 and it spans y = 9.4 to 90.6, so it just
        // stays inside the picture.
        if (!inBox)
            FillPolygon(c, {{cx + d * (s + 5), cy}, {cx - d * (0.2f * s + 5), cy - s - 7}, {cx - d * (0.2f * s + 5), cy + s + 7}},
                        kInk);
        FillPolygon(c, head, lit ? kOrange : kWhite);
        // The shaft runs from the centre away from the tip. Pointing left, its end lies to the
        // right of the centre, pointing right to the left, so min and max put the edges in the
        // left-to-right order the rectangle is given in.
        if (inBox)
            c.FillRect(static_cast<int>(std::min(cx, cx - d * 0.9f * s)), static_cast<int>(cy - s * 0.3f),
                       static_cast<int>(std::max(cx, cx - d * 0.9f * s)), static_cast<int>(cy + s * 0.3f),
                       lit ? kOrange : kWhite);
        return c;
    }

    // A framed box: translucent dark inside, an optional light header band of the given height.
    // A dark panel; an opaque one hides whatever lies under it (a box drawn over the game or another box).
    Canvas Box(int w, int h, int header, Rgba rim, bool opaque = false)
    {
        Canvas c(w, h);
        // Both alphas must be 255 to hide what is behind. Panel writes the fill's alpha into the
        // picture, so a lower value remains see-through in the saved image.
        uint8_t const top = opaque ? 255 : 240, bottom = opaque ? 255 : 248;
        Panel(c, 0, 0, w, h, 28, Rgba{20, 22, 40, top}, Rgba{10, 10, 22, bottom}, 5, rim);
        // The band starts at y = 14, inside the ink and rim, which take up the first 10 pixels. A
        // header of 0 leaves it out.
        if (header > 0)
            Panel(c, 24, 14, w - 24, 14 + header, 14, Rgba{255, 214, 120, 255}, Rgba{240, 150, 40, 255}, 3, kWhite);
        return c;
    }

    // An achievement's medal: a ring in the medal's colour around a dark disc with a short tag.
    Canvas Medal(std::string const& tag, Rgba colour)
    {
        Canvas c(100, 100);
        // Three discs on one centre, each painted over the last: 4 pixels of ink edge and 10 of
        // the medal's colour remain around the dark middle.
        c.FillDisc(50, 50, 48, kInk);
        c.FillDisc(50, 50, 44, colour);
        c.FillDisc(50, 50, 34, Rgba{28, 30, 52, 255});
        FillPolygon(c, {{50, 20}, {56, 34}, {44, 34}}, Mix(colour, kWhite, 0.4f));
        // Tags of three or more characters use smaller letters so they fit the dark disc, 68
        // across: "BB" is drawn at 30, "1UP" at 22.
        Title(c, tag, 50, 66, tag.size() > 2 ? 22 : 30, kWhite, kInk, 2);
        return c;
    }

    // A padlock drawn over a locked medal.
    Canvas Lock()
    {
        Canvas c(100, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
            {
                // The shackle is a ring around (50, 40), found by distance: from 13 to 24 it is
                // ink, and from 15 to 22 metal, leaving an ink edge of 2 on both sides. Other
                // pixels are not touched, so the medal underneath can show around the lock.
                float const dx = x - 50.0f, dy = y - 40.0f;
                float const d = std::sqrt(dx * dx + dy * dy);
                if (d <= 24.0f && d >= 13.0f && y <= 48)
                    c.Set(x, y, d <= 22.0f && d >= 15.0f ? Rgba{200, 200, 210, 255} : kInk);
            }
        // The body comes after the shackle and starts at y = 46, so it covers the ends of the
        // ring, which is cut off below 48.
        c.FillRect(24, 46, 76, 90, kInk);
        c.FillRect(27, 49, 73, 87, Rgba{230, 180, 60, 255});
        c.FillDisc(50, 64, 6, kInk);
        c.FillRect(48, 64, 53, 78, kInk);
        return c;
    }

    // A level's thumbnail: its own sky and skyline, and a dark strip across the bottom where the game writes
    // the level's name in the player's language.
    Canvas LevelThumbnail(int level)
    {
        // Top and bottom sky colour for each level. The index is not checked, so level must be 0
        // to 6; another thumbnail needs another row here first.
        static Rgba const kSkies[7][2] = {
            {{40, 60, 120, 255}, {230, 140, 80, 255}}, {{20, 30, 60, 255}, {80, 90, 140, 255}},
            {{60, 20, 40, 255}, {200, 80, 60, 255}},   {{30, 70, 60, 255}, {150, 200, 160, 255}},
            {{70, 60, 90, 255}, {230, 200, 150, 255}}, {{10, 10, 20, 255}, {60, 40, 90, 255}},
            {{80, 10, 10, 255}, {240, 120, 20, 255}}};
        Canvas c(860, 480);
        for (int y = 0; y < c.Height(); ++y)
            c.FillRect(0, y, c.Width(), y + 1, Mix(kSkies[level][0], kSkies[level][1], y / 479.0f));
        // Each level gets its own fixed seed, so skylines differ between levels but stay the same
        // from run to run: level 0 starts at 777, level 1 at 874.
        uint32_t seed = 777u + static_cast<uint32_t>(level) * 97u;
        auto next = [&seed](int low, int high) {
            seed = seed * 1664525u + 1013904223u;
            return low + static_cast<int>((seed >> 8) % static_cast<uint32_t>(high - low + 1));
        };
        for (int x = 0; x < c.Width();)
        {
            int const w = next(40, 110);
            int const h = next(80, 260);
            // Buildings stand on y = 400, the top of the name strip, and take 30 % of the level's
            // upper sky colour so they suit its mood.
            c.FillRect(x, 400 - h, x + w, 400, Mix(kInk, kSkies[level][0], 0.3f));
            x += w + next(0, 10);
        }
        c.FillRect(0, 400, c.Width(), 480, Rgba{20, 20, 28, 255});
        // Levels count from 0 in the code and from 1 for the player.
        Title(c, std::to_string(level + 1), 70, 90, 80, kOrange, kInk, 4);
        // Six nested one-pixel lines a side make a white frame 6 thick. It is drawn last so that
        // it also covers the ends of the strip and the buildings at the edges.
        for (int i = 0; i < 6; ++i)
        {
            c.FillRect(0, i, 860, i + 1, kWhite);
            c.FillRect(0, 479 - i, 860, 480 - i, kWhite);
            c.FillRect(i, 0, i + 1, 480, kWhite);
            c.FillRect(859 - i, 0, 860 - i, 480, kWhite);
        }
        return c;
    }

    // A hero's card on the character selection: frame 0 held (lit), frame 1 free (dimmed). The game writes
    // the hero's quality across the top in the player's language.
    Canvas HeroCard(Rgba colour, std::string const& name, int frame)
    {
        Canvas c(420, 620);
        // The frames run the other way round from the buttons: here 0 is the bright look and any
        // other number the dimmed one.
        bool const held = frame == 0;
        Panel(c, 0, 0, 420, 620, 40, held ? Mix(colour, kWhite, 0.25f) : Rgba{60, 62, 80, 255},
              held ? Mix(colour, kInk, 0.5f) : Rgba{30, 30, 44, 255}, 5, held ? kWhite : Rgba{120, 120, 140, 255});
        // A free hero is mixed 60 % towards grey and keeps his arm down, so the two states differ
        // in pose as well as in colour.
        Hero(c, 210, 520, 400, held ? colour : Mix(colour, Rgba{90, 90, 100, 255}, 0.6f), held);
        Title(c, name, 210, 585, 52, held ? kWhite : Rgba{170, 170, 180, 255}, kInk, 3);
        return c;
    }

    // The outline that marks a player's hero, with the player's tag sitting on its top edge, above the card
    // so the card's top word stays readable (the sprite's offset keeps the outline centred on the card).
    Canvas PlayerFrame(Rgba colour, std::string const& tag)
    {
        // The outline itself is 460 x 660, which is 20 more on each side than the 420 x 620 card.
        // The extra 50 rows above it hold the tag, so a change here also moves the outline within
        // the picture.
        int const top = 50;
        Canvas c(460, 660 + top);
        // Each pass draws a one-pixel rectangle one step further in, ten in all. Centred on the
        // card, this leaves a gap of 10 between outline and card.
        for (int i = 0; i < 10; ++i)
        {
            c.FillRect(i, top + i, 460 - i, top + i + 1, colour);
            c.FillRect(i, top + 659 - i, 460 - i, top + 660 - i, colour);
            c.FillRect(i, top + i, i + 1, top + 660 - i, colour);
            c.FillRect(459 - i, top + i, 460 - i, top + 660 - i, colour);
        }
        // The tag's box is centred at x = 230 and reaches down to y = 70, covering the outline's
        // top edge at 50 to 60. It must therefore be drawn after the outline.
        Panel(c, 150, 0, 310, 70, 16, colour, Mix(colour, kInk, 0.4f), 3, kWhite);
        Title(c, tag, 230, 54, 44, kWhite, kInk, 3);
        return c;
    }

    // An up (-1) or down (1) arrow; lit on frame 1.
    Canvas VerticalArrow(int direction, int frame)
    {
        Canvas c(90, 80);
        float const d = static_cast<float>(direction);
        Rgba const fill = frame == 1 ? kOrange : kWhite;
        // The direction flips the heights only. Pointing down, the ink runs from y = 10 to 76 and
        // the smaller coloured triangle from 15 to 68; pointing up, both are mirrored around y =
        // 40.
        FillPolygon(c, {{45, 40 + d * 36}, {5, 40 - d * 30}, {85, 40 - d * 30}}, kInk);
        FillPolygon(c, {{45, 40 + d * 28}, {13, 40 - d * 25}, {77, 40 - d * 25}}, fill);
        return c;
    }

private:
    // Carries its size and stretch over from one text to the next, which is why Title sets them
    // each time.
    GlyphRasterizer m_Font;
};

// The name must equal the still's name in the list, as FindDrawing looks it up whole.
struct MedalStyle
{
    char const* name;
    char const* tag;
    Rgba colour;
};

// One medal per achievement: gold for the story, red for fighting, blue for the other modes, green for the
// streets' bosses, silver for the levels.
MedalStyle const kMedals[] = {
    {"Achievement_Brawlers", "B", {230, 180, 60, 255}},
    {"Achievement_BrawlersEnChef", "BB", {230, 180, 60, 255}},
    {"Achievement_BrawlersSupreme", "BBB", {230, 180, 60, 255}},
    {"Achievement_DurACuire", "1UP", {216, 58, 46, 255}},
    {"Achievement_EffortGroupe", "2P", {216, 58, 46, 255}},
    {"Achievement_SainteTrinite", "3", {216, 58, 46, 255}},
    {"Achievement_ToBe", "2B", {200, 76, 184, 255}},
    {"Achievement_NotToBe", "!2B", {200, 76, 184, 255}},
    {"Achievement_ChampionHighScore", "HI", {230, 180, 60, 255}},
    {"Achievement_Challenger", "A1", {46, 111, 216, 255}},
    {"Achievement_Survivant", "ALL", {46, 111, 216, 255}},
    {"Achievement_HommePresse", "T1", {46, 111, 216, 255}},
    {"Achievement_Rocketman", "TTT", {46, 111, 216, 255}},
    {"Achievement_Sprinter", "GO", {46, 111, 216, 255}},
    {"Achievement_CopainsDabord", "CO", {216, 58, 46, 255}},
    {"Achievement_CeintureNoire", "SP", {216, 58, 46, 255}},
    {"Achievement_Archeologue", "?", {170, 120, 70, 255}},
    {"Achievement_ArmeFatale", "W", {216, 58, 46, 255}},
    {"Achievement_FratBoy", "FB", {70, 170, 90, 255}},
    {"Achievement_Pouffe", "IV", {70, 170, 90, 255}},
    {"Achievement_Agent", "AG", {70, 170, 90, 255}},
    {"Achievement_FatCat", "FC", {70, 170, 90, 255}},
    {"Achievement_Yuppie", "YU", {70, 170, 90, 255}},
    {"Achievement_RiotCop", "RC", {70, 170, 90, 255}},
    {"Achievement_ZEV", "ZEV", {70, 170, 90, 255}},
    {"Achievement_L1", "L1", {190, 195, 210, 255}},
    {"Achievement_L2", "L2", {190, 195, 210, 255}},
    {"Achievement_L3", "L3", {190, 195, 210, 255}},
    {"Achievement_L4", "L4", {190, 195, 210, 255}},
    {"Achievement_L5", "L5", {190, 195, 210, 255}},
    {"Achievement_L6", "L6", {190, 195, 210, 255}},
};

using Drawing = std::function<Canvas(Painter&, int frame)>;

// Maps a still's name to the function that draws it; a new still needs an entry here or in the
// medal table. Drawings with a single look ignore the frame number, so extra frames come out
// identical. The hero cards have one entry per language suffix but draw the same picture for each,
// since the hero's name is the only word on them.
std::map<std::string, Drawing> const& Drawings()
{
    // Built on the first call and kept until the program ends, so pointers to its entries stay
    // valid. If a name is listed twice, the map keeps the first entry without a warning.
    static std::map<std::string, Drawing> const drawings = {
        {"Menu_BackgroundSimple", [](Painter& p, int) { return p.Backdrop(); }},
        {"Menu_BackgroundLogo",
         [](Painter& p, int) {
             Canvas c = p.Backdrop();
             p.Logo(c, 960, 150, 1.2f);
             return c;
         }},
        {"Menu_BackgroundTeam",
         [](Painter& p, int) {
             Canvas c = p.Backdrop();
             // The heroes on the right, clear of the buttons on the left.
             FillPolygon(c, {{1080, 1080}, {1920, 1080}, {1920, 880}, {1180, 940}}, Rgba{40, 30, 50, 255});
             p.Hero(c, 1300, 960, 520, kZerido, false);
             p.Hero(c, 1720, 960, 500, kDozi, false);
             // Drawn after the other two, larger and 40 lower, so he overlaps them and appears to
             // stand in front.
             p.Hero(c, 1510, 1000, 600, kRazad, true);
             p.Logo(c, 1450, 170, 1.0f);
             return c;
         }},
        {"Menu_LogoBrawlers",
         [](Painter& p, int) {
             Canvas c(900, 220);
             p.Logo(c, 450, 110, 1.0f);
             return c;
         }},
        {"Logo_TavroGames",
         [](Painter& p, int) {
             Canvas c(900, 500);
             // Ink, orange, ink: the smaller discs leave an ink edge 10 wide and an orange ring 28
             // wide.
             c.FillDisc(450, 190, 150, kInk);
             c.FillDisc(450, 190, 140, kOrange);
             c.FillDisc(450, 190, 112, kInk);
             // One outline in the shape of a T. It has inward corners, which the even-odd fill
             // handles: at y = 200 it is crossed at 435 and 465, so only the stem is filled.
             FillPolygon(c, {{390, 120}, {510, 120}, {510, 150}, {465, 150}, {465, 270}, {435, 270}, {435, 150}, {390, 150}},
                         kWhite);
             p.Title(c, "BRAWLERS TEAM", 450, 420, 64, kWhite, kInk, 3);
             p.Title(c, "made with NoxEngine", 450, 475, 32, Rgba{200, 200, 210, 255}, kInk, 2);
             return c;
         }},
        {"Menu_BoutonPetit", [](Painter& p, int frame) { return p.Button(380, 84, frame); }},
        {"Anim_BoutonGrand", [](Painter& p, int frame) { return p.Button(560, 112, frame); }},
        {"Menu_Retour", [](Painter& p, int frame) { return p.Arrow(128, 96, frame, -1, true); }},
        {"Menu_FlecheGauche", [](Painter& p, int frame) { return p.Arrow(80, 100, frame, -1, false); }},
        {"Menu_FlecheDroite", [](Painter& p, int frame) { return p.Arrow(80, 100, frame, 1, false); }},
        {"Menu_Curseur", [](Painter& p, int frame) { return p.Arrow(72, 72, frame, -1, false); }},
        {"Menu_BoxTuto",
         [](Painter& p, int) {
             Canvas c = p.Box(1400, 360, 0, Rgba{255, 180, 70, 255});
             // A bulb on the left: what the tip is.
             c.FillDisc(90, 150, 40, Rgba{255, 230, 120, 255});
             // Starts 4 above the disc's lowest point at y = 190, so no gap shows between the two.
             c.FillRect(74, 186, 106, 214, Rgba{170, 170, 180, 255});
             return c;
         }},
        {"Menu_BoxProfile", [](Painter& p, int) { return p.Box(1120, 640, 64, Rgba{150, 165, 200, 255}); }},
        {"Menu_BoxContinue", [](Painter& p, int) { return p.Box(1060, 480, 0, Rgba{255, 180, 70, 255}); }},
        // Over the paused game, and the question over whatever a level put on the HUD.
        {"HUD_PauseBox", [](Painter& p, int) { return p.Box(640, 700, 0, Rgba{150, 165, 200, 255}, true); }},
        {"HUD_BoxChoix", [](Painter& p, int) { return p.Box(1080, 380, 0, Rgba{255, 180, 70, 255}, true); }},
        // The drop-in chooser's, over the paused game and whatever a level put on the HUD.
        {"HUD_BoxDropIn", [](Painter& p, int) { return p.Box(790, 560, 0, Rgba{150, 165, 200, 255}, true); }},
        // The HUD's notice: small, under the first player's panel.
        {"HUD_BoxNotice", [](Painter& p, int) { return p.Box(660, 124, 0, Rgba{255, 180, 70, 255}); }},
        {"Menu_BoxMode", [](Painter& p, int) { return p.Box(900, 560, 0, Rgba{255, 180, 70, 255}); }},
        {"Menu_BoxLevel", [](Painter& p, int) { return p.Box(1000, 620, 0, Rgba{150, 165, 200, 255}); }},
        {"Menu_DoziKick",
         [](Painter& p, int) {
             Canvas c = p.Backdrop();
             FillPolygon(c, {{1000, 1080}, {1920, 1080}, {1920, 900}, {1100, 960}}, Rgba{40, 30, 50, 255});
             p.Hero(c, 1450, 1000, 720, kDozi, true);
             return c;
         }},
        {"Menu_AvatarSelection",
         [](Painter& p, int) {
             Canvas c = p.Backdrop();
             // Panel sets its inside instead of blending it, so this area of the finished picture
             // has an alpha of 200 to 220 while the backdrop around it is opaque.
             Panel(c, 820, 180, 1720, 900, 28, Rgba{20, 22, 40, 200}, Rgba{10, 10, 22, 220}, 4, Rgba{150, 165, 200, 255});
             return c;
         }},
        {"Menu_PlayerSelect1", [](Painter& p, int) { return p.PlayerFrame(kOrange, "P1"); }},
        {"Menu_Player2Select", [](Painter& p, int) { return p.PlayerFrame(Rgba{60, 200, 255, 255}, "P2"); }},
        {"Menu_FlecheHaut", [](Painter& p, int frame) { return p.VerticalArrow(-1, frame); }},
        {"Menu_FlecheBas", [](Painter& p, int frame) { return p.VerticalArrow(1, frame); }},
        {"HUD_FlecheSelectionPerso",
         [](Painter& p, int) {
             Canvas c(520, 300);
             // Both arrows are drawn in their normal look and copied pixel by pixel, alpha
             // included, to the left and right edges (440 + 80 = 520) and halfway down (100 + 100
             // of 300). The middle is left free.
             Canvas left = p.Arrow(80, 100, 0, -1, false);
             Canvas right = p.Arrow(80, 100, 0, 1, false);
             for (int y = 0; y < 100; ++y)
                 for (int x = 0; x < 80; ++x)
                 {
                     c.Set(x, 100 + y, left.Get(x, y));
                     c.Set(440 + x, 100 + y, right.Get(x, y));
                 }
             return c;
         }},
        {"Menu_ImageLevel1", [](Painter& p, int) { return p.LevelThumbnail(0); }},
        {"Menu_ImageLevel2", [](Painter& p, int) { return p.LevelThumbnail(1); }},
        {"Menu_ImageLevel3", [](Painter& p, int) { return p.LevelThumbnail(2); }},
        {"Menu_ImageLevel4", [](Painter& p, int) { return p.LevelThumbnail(3); }},
        {"Menu_ImageLevel5", [](Painter& p, int) { return p.LevelThumbnail(4); }},
        {"Menu_ImageLevel6", [](Painter& p, int) { return p.LevelThumbnail(5); }},
        {"Menu_ImageLevel7", [](Painter& p, int) { return p.LevelThumbnail(6); }},
        {"HUD_Selection_PersoDozi",
         [](Painter& p, int) {
             Canvas c(300, 300);
             Panel(c, 0, 0, 300, 300, 30, Rgba{40, 44, 70, 230}, Rgba{14, 14, 26, 240}, 4, kDozi);
             p.Hero(c, 150, 270, 220, kDozi, true);
             p.Title(c, "DOZI", 150, 40, 30, kWhite, kInk, 2);
             return c;
         }},
        {"Menu_CharacterDozi_FR", [](Painter& p, int frame) { return p.HeroCard(kDozi, "DOZI", frame); }},
        {"Menu_CharacterDozi_EN", [](Painter& p, int frame) { return p.HeroCard(kDozi, "DOZI", frame); }},
        {"Menu_CharacterDozi_SP", [](Painter& p, int frame) { return p.HeroCard(kDozi, "DOZI", frame); }},
        {"Menu_CharacterDozi_IT", [](Painter& p, int frame) { return p.HeroCard(kDozi, "DOZI", frame); }},
        {"Menu_CharacterDozi_GE", [](Painter& p, int frame) { return p.HeroCard(kDozi, "DOZI", frame); }},
        {"HUD_Selection_PersoRazad",
         [](Painter& p, int) {
             Canvas c(300, 300);
             Panel(c, 0, 0, 300, 300, 30, Rgba{40, 44, 70, 230}, Rgba{14, 14, 26, 240}, 4, kRazad);
             p.Hero(c, 150, 270, 220, kRazad, true);
             p.Title(c, "RAZAD", 150, 40, 30, kWhite, kInk, 2);
             return c;
         }},
        {"Menu_CharacterRazad_FR", [](Painter& p, int frame) { return p.HeroCard(kRazad, "RAZAD", frame); }},
        {"Menu_CharacterRazad_EN", [](Painter& p, int frame) { return p.HeroCard(kRazad, "RAZAD", frame); }},
        {"Menu_CharacterRazad_SP", [](Painter& p, int frame) { return p.HeroCard(kRazad, "RAZAD", frame); }},
        {"Menu_CharacterRazad_IT", [](Painter& p, int frame) { return p.HeroCard(kRazad, "RAZAD", frame); }},
        {"Menu_CharacterRazad_GE", [](Painter& p, int frame) { return p.HeroCard(kRazad, "RAZAD", frame); }},
        {"HUD_Selection_PersoZerido",
         [](Painter& p, int) {
             Canvas c(300, 300);
             Panel(c, 0, 0, 300, 300, 30, Rgba{40, 44, 70, 230}, Rgba{14, 14, 26, 240}, 4, kZerido);
             p.Hero(c, 150, 270, 220, kZerido, true);
             p.Title(c, "ZERIDO", 150, 40, 30, kWhite, kInk, 2);
             return c;
         }},
        {"Menu_CharacterZerido_FR", [](Painter& p, int frame) { return p.HeroCard(kZerido, "ZERIDO", frame); }},
        {"Menu_CharacterZerido_EN", [](Painter& p, int frame) { return p.HeroCard(kZerido, "ZERIDO", frame); }},
        {"Menu_CharacterZerido_SP", [](Painter& p, int frame) { return p.HeroCard(kZerido, "ZERIDO", frame); }},
        {"Menu_CharacterZerido_IT", [](Painter& p, int frame) { return p.HeroCard(kZerido, "ZERIDO", frame); }},
        {"Menu_CharacterZerido_GE", [](Painter& p, int frame) { return p.HeroCard(kZerido, "ZERIDO", frame); }},
        {"HUD_GameOver",
         [](Painter&, int frame) {
             // A dark banner whose red rim swells and fades over the frames; the game writes the title on it
             // in the player's language.
             Canvas c(1100, 240);
             // The sine gives a cycle of four frames: the glow is about 0.5, 1, 0.5 and 0, then
             // starts again. It drives both the border, 9 at the brightest and 5 at the darkest,
             // and the rim's colour. Panel uses the border for ink and rim alike, so both swell.
             float const glow = 0.5f + 0.5f * std::sin(frame * 3.14159265f / 2.0f);
             Panel(c, 20, 20, 1080, 220, 40, Rgba{40, 8, 10, 235}, Rgba{12, 4, 6, 235}, 5 + static_cast<int>(4 * glow),
                   Mix(Rgba{170, 20, 20, 255}, Rgba{255, 90, 60, 255}, glow));
             return c;
         }},
        {"Menu_BackGroundZerido",
         [](Painter& p, int) {
             Canvas c = p.Backdrop();
             // Zerido stands on the right, clear of the settings on the left.
             FillPolygon(c, {{1180, 1080}, {1920, 1080}, {1920, 900}, {1260, 960}}, Rgba{40, 30, 50, 255});
             p.Hero(c, 1560, 1000, 700, kZerido, true);
             return c;
         }},
        {"Menu_BoxProfil",
         [](Painter& p, int) {
             Canvas c = p.Box(820, 420, 64, Rgba{255, 180, 70, 255});
             // The name field, light under the dark letters of the name typed, 20 above the box's centre and
             // wide enough for the longest name (32 letters).
             Panel(c, 36, 160, 784, 220, 12, Rgba{250, 246, 232, 255}, Rgba{226, 220, 200, 255}, 3,
                   Rgba{255, 180, 70, 255});
             return c;
         }},
        {"Menu_BoxControl", [](Painter& p, int) { return p.Box(1760, 820, 0, Rgba{150, 165, 200, 255}); }},
        {"Menu_BoxScore", [](Painter& p, int) { return p.Box(1780, 760, 96, Rgba{150, 165, 200, 255}); }},
        {"Menu_Lock", [](Painter& p, int) { return p.Lock(); }},
    };
    return drawings;
}

// Looks in the table of drawings first and then among the medals, so a drawing wins over a medal
// of the same name. Returns null for an unknown name; otherwise the pointer leads into a map that
// lives as long as the program, and the caller must not delete it.
Drawing const* FindDrawing(std::string const& name)
{
    static std::map<std::string, Drawing> medals;
    // The medals are turned into drawings on the first call only; later calls find the map filled.
    if (medals.empty())
        for (MedalStyle const& medal : kMedals)
        {
            // The tag and colour are copied into the function, which runs long after this loop has
            // ended.
            std::string const tag = medal.tag;
            Rgba const colour = medal.colour;
            medals[medal.name] = [tag, colour](Painter& p, int) { return p.Medal(tag, colour); };
        }
    auto drawing = Drawings().find(name);
    if (drawing != Drawings().end())
        return &drawing->second;
    auto medal = medals.find(name);
    return medal != medals.end() ? &medal->second : nullptr;
}

// The default of 0 frames stands for "not given" and is refused by ReadStills.
struct Still
{
    std::string name;
    int frames = 0;
};

// The "still" lines of a sprite description file: name and frame count.
std::vector<Still> ReadStills(std::string const& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<Still> stills;
    std::string line;
    // Counts every line, blank and skipped ones too, so the number in an error message matches the
    // one in an editor.
    for (int number = 1; std::getline(in, line); ++number)
    {
        // Cuts off a comment. Without a '#', find returns npos and the whole line is kept.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string kind;
        Still still;
        // Blank lines and entries of other kinds are passed over without being checked.
        if (!(words >> kind) || kind != "still")
            continue;
        // The name must come right after "still". In "still frames=2" the word frames=2 would be
        // taken as the name, the count would stay 0 and the line would be refused below.
        words >> still.name;
        for (std::string word; words >> word;)
            if (word.compare(0, 7, "frames=") == 0)
                still.frames = std::atoi(word.c_str() + 7);
        // A count that is not a number is read as 0 and so refused too. The limit of 99 keeps
        // frame numbers within the two digits of the file names.
        if (still.name.empty() || still.frames < 1 || still.frames > 99)
            throw std::runtime_error(path + ":" + std::to_string(number) + ": a still needs a name and frames=1..99");
        stills.push_back(still);
    }
    return stills;
}
} // namespace

// Reads the arguments, then the list, and draws and saves the stills one frame at a time in the
// order of the list. Returns 0 when all are written, 1 on an error and 2 on missing arguments. The
// first error stops the run, and images saved before it stay in the folder.
int main(int argc, char** argv)
{
    std::string out, ttf, list;
    // Arguments are taken in pairs of flag and value. A last flag without a value is not read, and
    // an unknown flag is skipped with its value. If a flag is repeated, the last one counts.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        std::string const arg = argv[i];
        if (arg == "--out")
            out = argv[i + 1];
        else if (arg == "--ttf")
            ttf = argv[i + 1];
        else if (arg == "--list")
            list = argv[i + 1];
    }
    if (out.empty() || ttf.empty() || list.empty())
    {
        std::fprintf(stderr, "usage: menugen --out FOLDER --ttf FONT.ttf --list LIST.sprites\n");
        return 2;
    }
    try
    {
        // Made once, before the list is read, and used for all pictures.
        Painter painter(ttf);
        for (Still const& still : ReadStills(list))
        {
            Drawing const* drawing = FindDrawing(still.name);
            // Checked before any frame of this still is drawn, but after the stills listed above
            // it have been saved.
            if (drawing == nullptr)
                throw std::runtime_error("no drawing for the still " + still.name);
            for (int frame = 0; frame < still.frames; ++frame)
            {
                char suffix[16];
                // Frames count from 0 with two digits, so the first picture of Menu_Retour is
                // Menu_Retour_00.tga.
                std::snprintf(suffix, sizeof suffix, "_%02d", frame);
                (*drawing)(painter, frame).WriteTga(out + "/" + still.name + suffix + ".tga");
            }
        }
    }
    catch (std::exception const& error)
    {
        std::fprintf(stderr, "menugen: %s\n", error.what());
        return 1;
    }
    return 0;
}
