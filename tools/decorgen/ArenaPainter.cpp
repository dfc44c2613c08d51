// The survival arenas, each a place of its own: a back alley at night, a prison yard, a manor garden, an
// office floor, a rooftop at sunset, a furnace hall and an underground ring. Pictures are drawn at half
// size like the street's (the scenes scale them by 2, the backdrop by 8).

#include "ArenaPainter.h"

#include "Canvas.h"

#include <algorithm>
#include <cstdint>
#include <functional>

using namespace imagekit;

namespace
{
// Scaled by 8 in the scenes, the backdrop covers 1280 by 720.
constexpr int kBackW = 160, kBackH = 90;
// Scaled by 2, the rows and the ground come to the same 1280 of width as the backdrop, with
// heights of 320, 400 and 352.
constexpr int kRowW = 640, kFarH = 160, kNearH = 200, kGroundH = 176;

// A small fixed sequence, so every build draws the same pictures.
class Dice
{
public:
    // The seed alone settles the sequence. Each picture that needs chance has its own Dice, so a
    // change to one picture leaves the numbers of the others as they were.
    explicit Dice(uint32_t seed) : m_State(seed) {}
    // Both ends are included, so Next(0, 2) gives 0, 1 or 2. The high end must not be below the
    // low one: at one below, the remainder would be taken by zero.
    int Next(int low, int high)
    {
        // Unsigned arithmetic wraps at 32 bits by the language's rules, which the sequence relies
        // on.
        m_State = m_State * 1664525u + 1013904223u;
        // The low bits are dropped because they vary poorly: with an odd factor and an odd addend
        // the lowest bit simply flips at each step, and Next(0, 1) would alternate strictly.
        return low + static_cast<int>((m_State >> 8) % static_cast<uint32_t>(high - low + 1));
    }

private:
    uint32_t m_State;
};

// Gives a at t = 0 and b at t = 1; t must stay within that range, or a channel could leave 0 to
// 255. The result is opaque whatever the alpha of the two colours.
Rgba Mix(Rgba a, Rgba b, float t)
{
    // The difference is taken as an int, so a falling channel works as well as a rising one: from
    // 90 to 20 at 0.5 gives 55. Fractions are cut off, not rounded.
    auto lerp = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t); };
    return Rgba{lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), 255};
}

// A factor of 1 keeps the colour and 0 makes it black; a channel of 200 at 0.5 becomes 100.
Rgba Dim(Rgba c, float factor)
{
    return Mix(Rgba{0, 0, 0, 255}, c, factor);
}

// The division is by one less than the number of rows, so that the last row has the bottom colour
// exactly: over 90 rows, row 89 gives 89 / 89. A band of one row divides by 1 instead of 0 and
// takes the top colour.
void Gradient(Canvas& canvas, int y0, int y1, Rgba top, Rgba bottom)
{
    for (int y = y0; y < y1; ++y)
        canvas.FillRect(0, y, canvas.Width(), y + 1,
                        Mix(top, bottom, float(y - y0) / float(y1 - y0 > 1 ? y1 - y0 - 1 : 1)));
}

// A backdrop: a vertical gradient with extras drawn over it.
void Back(std::string const& path, Rgba top, Rgba bottom, std::function<void(Canvas&)> const& extra)
{
    Canvas canvas(kBackW, kBackH);
    Gradient(canvas, 0, kBackH, top, bottom);
    // A backdrop may come without extras, and calling an empty std::function would throw.
    if (extra)
        extra(canvas);
    canvas.WriteTga(path);
}

// A row of blocks standing on the bottom edge, each drawn by the painter given its box.
void Row(std::string const& path, int height, uint32_t seed, int minW, int maxW, int minH, int maxH,
         std::function<void(Canvas&, Dice&, int, int, int, int, int)> const& block)
{
    Canvas canvas(kRowW, height);
    // The painter draws from this same sequence, so one more or one fewer number taken inside a
    // block changes the widths and heights of the blocks after it.
    Dice dice(seed);
    for (int x = 0, index = 0; x < kRowW; ++index)
    {
        // The last block is cut at the picture's edge and may be narrower than minW: from x = 600
        // a width of 80 ends at 640, not 680. The least width must be above 0, or the loop would
        // not advance.
        int const right = std::min(kRowW, x + dice.Next(minW, maxW));
        // Rows count downwards, so a height of 90 in a picture of 160 gives a top of 70. The
        // greatest height should not exceed the picture's.
        int const top = height - dice.Next(minH, maxH);
        // The index lets a painter vary its blocks in a fixed rhythm, apart from the dice.
        block(canvas, dice, x, top, right, height, index);
        x = right;
    }
    canvas.WriteTga(path);
}

// The walkable band: a base colour, tiles of the given size with a joint colour, an edge strip on top.
void Ground(std::string const& path, Rgba base, Rgba joint, int tileW, int tileH, Rgba edge,
            std::function<void(Canvas&)> const& extra)
{
    Canvas canvas(kRowW, kGroundH);
    canvas.FillRect(0, 0, kRowW, kGroundH, base);
    // The tiles begin at row 10, below the edge strip. A tile larger than the picture, with a
    // joint of the base colour, gives a floor without tiles.
    for (int y = 10; y < kGroundH; y += tileH)
        canvas.FillRect(0, y, kRowW, y + 1, joint);
    // Every second row is shifted by half a tile, like bricks: with tiles 80 wide the joints begin
    // at 0, then at 40.
    for (int y = 10, row = 0; y < kGroundH; y += tileH, ++row)
        for (int x = (row % 2) * tileW / 2; x < kRowW; x += tileW)
            canvas.FillRect(x, y, x + 1, std::min(kGroundH, y + tileH), joint);
    // Painted after the joints, so the strip and its two-row shadow cover the first joint line at
    // row 10.
    canvas.FillRect(0, 0, kRowW, 10, edge);
    canvas.FillRect(0, 10, kRowW, 12, Dim(edge, 0.6f));
    // Runs last, so the extras lie over the tiles and may also repaint the edge strip.
    if (extra)
        extra(canvas);
    canvas.WriteTga(path);
}

// The cell is the distance from one window to the next, and size is the width, the height being
// two more: with 11 and 4, windows of 4 by 6 stand 7 apart across and 5 apart down. A window that
// would touch the right or bottom limit is left out. Two of the three equally likely throws light
// it.
void Windows(Canvas& c, Dice& dice, int x0, int y0, int x1, int y1, int cell, int size, Rgba lit, Rgba dark)
{
    for (int y = y0; y + size + 2 < y1; y += cell)
        for (int x = x0; x + size + 2 < x1; x += cell)
            c.FillRect(x, y, x + size, y + size + 2, dice.Next(0, 2) != 0 ? lit : dark);
}

// Arena 1: a back alley at night, brick walls with fire escapes and graffiti.
void Alley(std::string const& out)
{
    Back(out + "/Arena1_Back.tga", {20, 15, 50, 255}, {90, 50, 90, 255},
         [](Canvas& c)
         {
             // Back hands no dice to its painter, so the stars have their own.
             Dice dice(3);
             for (int i = 0; i < 40; ++i)
                 c.Set(dice.Next(0, kBackW - 1), dice.Next(0, 50), Rgba{240, 240, 210, 255});
             // Drawn after the stars, so that none shows through the moon.
             c.FillDisc(130.0f, 18.0f, 8.0f, Rgba{245, 240, 215, 255});
         });
    Row(out + "/Arena1_Far.tga", kFarH, 21, 50, 90, 90, 150,
        [](Canvas& c, Dice& d, int x0, int y0, int x1, int y1, int)
        {
            c.FillRect(x0, y0, x1, y1, Rgba{45, 35, 70, 255});
            Windows(c, d, x0 + 5, y0 + 8, x1, y1, 11, 4, Rgba{250, 210, 120, 255}, Rgba{35, 28, 55, 255});
        });
    Row(out + "/Arena1_Near.tga", kNearH, 23, 110, 160, 105, 150,
        [](Canvas& c, Dice& d, int x0, int y0, int x1, int y1, int i)
        {
            Rgba const brick = i % 2 ? Rgba{130, 55, 45, 255} : Rgba{110, 60, 55, 255};
            c.FillRect(x0, y0, x1, y1, brick);
            // A darker line every six rows stands for the courses of bricks.
            for (int y = y0; y < y1; y += 6)
                c.FillRect(x0, y, x1, y + 1, Dim(brick, 0.7f));
            // A fire escape: landings and a ladder.
            for (int y = y0 + 30; y < y1 - 50; y += 40)
            {
                c.FillRect(x0 + 15, y, x0 + 70, y + 3, Rgba{30, 30, 35, 255});
                // The ladder goes down to 40 rows below its landing, which is the step between
                // landings, so it ends where the next one begins.
                c.Segment(x0 + 20.0f, y + 3.0f, x0 + 60.0f, y + 40.0f, 2.0f, Rgba{30, 30, 35, 255});
            }
            c.FillRect(x1 - 40, y1 - 45, x1 - 18, y1, Rgba{40, 35, 40, 255});         // a back door
            c.FillRect(x1 - 42, y1 - 52, x1 - 16, y1 - 47, Rgba{250, 220, 120, 255}); // its lamp
            Rgba const paint[] = {{80, 220, 120, 255}, {240, 90, 200, 255}, {90, 180, 250, 255}};
            // Only the place of the graffiti is left to chance; its colours follow the block's
            // index.
            int const gx = x0 + d.Next(10, 40);
            // Four slanted strokes, nine apart, take the three colours in turn from a start that
            // moves with the block: block 0 begins with green, block 1 with pink, and the fourth
            // stroke repeats the first one's colour.
            for (int k = 0; k < 4; ++k)
                c.Segment(gx + k * 9.0f, y1 - 20.0f, gx + k * 9.0f + 7.0f, y1 - 34.0f, 3.0f,
                          paint[(i + k) % 3]);
        });
    Ground(out + "/Arena1_Ground.tga", {55, 55, 62, 255}, {45, 45, 50, 255}, 80, 40, {95, 90, 85, 255},
           [](Canvas& c)
           {
               for (int x = 60; x < kRowW; x += 260)
               {
                   // The smaller, lighter disc laid on the dark one leaves a rim three wide.
                   c.FillDisc(x + 0.5f, 100.5f, 14.0f, Rgba{35, 35, 38, 255}); // manholes
                   c.FillDisc(x + 0.5f, 100.5f, 11.0f, Rgba{60, 60, 66, 255});
               }
               for (int x = 150; x < kRowW; x += 210)
                   c.FillDisc(x + 0.5f, 140.5f, 18.0f, Rgba{75, 80, 110, 255}); // puddles
           });
}

// Arena 2: a prison yard, the fence and watchtowers behind, cell blocks with barred windows.
void PrisonYard(std::string const& out)
{
    Back(out + "/Arena2_Back.tga", {120, 130, 140, 255}, {190, 195, 200, 255},
         [](Canvas& c)
         {
             // The remainder by 3 sets the clouds at uneven heights without dice: x = 10, 50, 90
             // and 130 give y = 25, 30, 20 and 25.
             for (int x = 10; x < kBackW; x += 40)
                 c.FillDisc(float(x), 20.0f + (x % 3) * 5.0f, 12.0f, Rgba{205, 208, 212, 255}); // clouds
         });
    // The painter ignores the top it is given and measures from the bottom edge, so the wall and
    // fence keep one height along the whole row and the height range has no visible effect.
    Row(out + "/Arena2_Far.tga", kFarH, 31, 120, 160, 40, 60,
        [](Canvas& c, Dice&, int x0, int, int x1, int y1, int i)
        {
            Rgba const steel{80, 85, 90, 255};
            c.FillRect(x0, y1 - 50, x1, y1, Rgba{150, 150, 145, 255}); // the outer wall
            for (int x = x0; x < x1; x += 8)
                c.FillRect(x, y1 - 80, x + 1, y1 - 50, steel); // the fence
            c.FillRect(x0, y1 - 80, x1, y1 - 78, steel);
            for (int x = x0; x < x1; x += 6)
                c.Segment(float(x), y1 - 84.0f, x + 6.0f, y1 - 80.0f, 1.0f, steel); // barbed wire
            // Every other block has a tower, beginning with the first.
            if (i % 2 == 0)
            {
                int const t = x0 + 40;
                // The leg ends where the outer wall begins, 50 above the bottom; the cabin, its
                // roof and its lit window are placed around the same t.
                c.FillRect(t, y1 - 140, t + 8, y1 - 50, steel); // a watchtower
                c.FillRect(t - 12, y1 - 158, t + 20, y1 - 140, Rgba{110, 110, 105, 255});
                c.FillRect(t - 15, y1 - 162, t + 23, y1 - 158, Rgba{60, 60, 60, 255});
                c.FillRect(t - 8, y1 - 154, t + 16, y1 - 146, Rgba{240, 240, 190, 255});
            }
        });
    Row(out + "/Arena2_Near.tga", kNearH, 33, 140, 200, 100, 135,
        [](Canvas& c, Dice&, int x0, int y0, int x1, int y1, int)
        {
            c.FillRect(x0, y0, x1, y1, Rgba{170, 165, 150, 255});
            c.FrameRect(x0, y0, x1, y1, 2, Rgba{120, 115, 105, 255});
            // The rows of windows stop short of the last 40 rows, which keeps them clear of the
            // warning stripe.
            for (int y = y0 + 15; y + 22 < y1 - 40; y += 34)
                for (int x = x0 + 12; x + 16 < x1; x += 30)
                {
                    c.FillRect(x, y, x + 16, y + 20, Rgba{40, 40, 45, 255});
                    // Each window gets four bars, at 3, 7, 11 and 15 from its left side.
                    for (int b = x + 3; b < x + 16; b += 4)
                        c.FillRect(b, y, b + 1, y + 20, Rgba{150, 150, 155, 255}); // bars
                }
            c.FillRect(x0 + 20, y1 - 40, x1 - 20, y1 - 34, Rgba{200, 170, 40, 255}); // a warning stripe
        });
    Ground(out + "/Arena2_Ground.tga", {150, 148, 140, 255}, {130, 128, 120, 255}, 120, 60,
           {190, 185, 170, 255},
           [](Canvas& c)
           {
               // Dashes of 24 with gaps of 16.
               for (int x = 0; x < kRowW; x += 40)
                   c.FillRect(x, 94, x + 24, 98, Rgba{230, 200, 60, 255});              // painted yard lines
               c.Segment(80.0f, 60.0f, 200.0f, 150.0f, 1.0f, Rgba{110, 108, 100, 255}); // cracks
               c.Segment(420.0f, 40.0f, 500.0f, 120.0f, 1.0f, Rgba{110, 108, 100, 255});
           });
}

// Arena 3: a manor garden, trees behind, hedges and statues before the manor's wing.
void Garden(std::string const& out)
{
    Back(out + "/Arena3_Back.tga", {90, 160, 230, 255}, {200, 230, 250, 255},
         [](Canvas& c) {
             c.FillDisc(30.0f, 18.0f, 9.0f, Rgba{255, 245, 200, 255});
         });
    Row(out + "/Arena3_Far.tga", kFarH, 41, 30, 60, 60, 120,
        [](Canvas& c, Dice& d, int x0, int y0, int x1, int y1, int)
        {
            float const cx = (x0 + x1) * 0.5f;
            c.FillRect(int(cx) - 3, y1 - 30, int(cx) + 3, y1, Rgba{90, 65, 40, 255});
            // Eleven possible greens, from the darker to the lighter, so that neighbouring trees
            // differ.
            Rgba const leaf = Mix(Rgba{50, 110, 60, 255}, Rgba{90, 150, 70, 255}, d.Next(0, 10) / 10.0f);
            // The radius is a little over half the block's width, so the crowns reach into each
            // other: a tree 60 wide has a radius of 33.
            c.FillDisc(cx, float(y0 + 25), float(x1 - x0) * 0.55f, leaf);
            c.FillDisc(cx - 8.0f, float(y0 + 40), float(x1 - x0) * 0.45f, Dim(leaf, 0.85f));
            // Drawn last, this strip hides the foot of the trunk and joins the trees along the
            // bottom.
            c.FillRect(x0, y1 - 22, x1, y1, Rgba{80, 130, 70, 255});
        });
    Row(out + "/Arena3_Near.tga", kNearH, 43, 150, 210, 110, 160,
        [](Canvas& c, Dice&, int x0, int y0, int x1, int y1, int i)
        {
            // Blocks 1, 4, 7 and so on are the manor's wing; the others get a statue instead,
            // further down.
            if (i % 3 == 1)
            {
                // The manor's wing: pale stone, tall windows, a balustrade.
                c.FillRect(x0, y0, x1, y1, Rgba{225, 215, 190, 255});
                c.FillRect(x0, y0, x1, y0 + 8, Rgba{160, 80, 70, 255});
                for (int x = x0 + 12; x + 16 < x1; x += 32)
                {
                    c.FillRect(x, y0 + 24, x + 16, y0 + 70, Rgba{120, 160, 190, 255});
                    // The frame lies two outside the pane on each side, so it does not cover the
                    // glass.
                    c.FrameRect(x - 2, y0 + 22, x + 18, y0 + 72, 2, Rgba{190, 180, 155, 255});
                }
            }
            // Painted over the wing, whose lowest 50 rows it hides, and under the statue, whose
            // plinth stands on the hedge's top line.
            c.FillRect(x0, y1 - 50, x1, y1, Rgba{40, 100, 45, 255}); // hedge
            // Discs centred on the hedge's upper line give it a rounded top.
            for (int x = x0; x < x1; x += 10)
                c.FillDisc(x + 5.0f, y1 - 50.0f, 6.0f, Rgba{50, 115, 55, 255});
            if (i % 3 != 1)
            {
                int const s = (x0 + x1) / 2; // a statue on its plinth
                c.FillRect(s - 12, y1 - 70, s + 12, y1 - 50, Rgba{200, 200, 195, 255});
                c.FillRect(s - 5, y1 - 110, s + 5, y1 - 70, Rgba{215, 215, 210, 255});
                c.FillDisc(float(s), y1 - 116.0f, 7.0f, Rgba{215, 215, 210, 255});
            }
        });
    // The tile is larger than the ground and the joint has the base colour, so no tiles show; the
    // gravel gives the surface instead.
    Ground(out + "/Arena3_Ground.tga", {200, 180, 140, 255}, {200, 180, 140, 255}, 640, 400,
           {70, 130, 60, 255},
           [](Canvas& c)
           {
               Dice d(47);
               // The dots begin at row 14, below the edge strip and its shadow, which end at row
               // 12.
               for (int i = 0; i < 900; ++i) // gravel
                   c.Set(d.Next(0, kRowW - 1), d.Next(14, kGroundH - 1),
                         d.Next(0, 1) ? Rgba{170, 150, 115, 255} : Rgba{225, 210, 175, 255});
               // Comes after the gravel so that no dots lie on the grass.
               c.FillRect(0, 150, kRowW, kGroundH, Rgba{80, 140, 65, 255}); // the lawn's edge
           });
}

// Arena 4: an office floor, the skyline through the glass, desks and partitions.
void Office(std::string const& out)
{
    Back(out + "/Arena4_Back.tga", {60, 70, 90, 255}, {110, 120, 140, 255},
         [](Canvas& c)
         {
             for (int x = 0; x < kBackW; x += 32)
                 c.FillRect(x + 4, 4, x + 28, 6, Rgba{235, 240, 250, 255}); // ceiling lights
         });
    Row(out + "/Arena4_Far.tga", kFarH, 51, 40, 70, 80, 155,
        [](Canvas& c, Dice& d, int x0, int y0, int x1, int y1, int)
        {
            c.FillRect(x0, y0, x1, y1, Rgba{70, 90, 120, 255});
            Windows(c, d, x0 + 4, y0 + 6, x1, y1, 9, 4, Rgba{180, 210, 240, 255}, Rgba{55, 70, 95, 255});
            // These bars run over the whole picture, not just this block's box, as they keep their
            // own step of 80 whatever the widths of the buildings. Each block paints over part of
            // them, so they are drawn again each time, and the last block leaves them all whole.
            for (int x = 0; x < kRowW; x += 80)
                c.FillRect(x, 0, x + 4, kFarH, Rgba{40, 45, 55, 255}); // window mullions
        });
    // As the painter takes no top, the partitions are all 70 high; chance sets only their width
    // and the colour of the screen.
    Row(out + "/Arena4_Near.tga", kNearH, 53, 100, 140, 70, 90,
        [](Canvas& c, Dice& d, int x0, int, int x1, int y1, int i)
        {
            // Two columns left free on each side part it from its neighbours.
            c.FillRect(x0 + 2, y1 - 70, x1 - 2, y1, Rgba{150, 160, 175, 255}); // partition
            c.FrameRect(x0 + 2, y1 - 70, x1 - 2, y1, 2, Rgba{90, 95, 105, 255});
            c.FillRect(x0 + 14, y1 - 40, x1 - 14, y1 - 34, Rgba{120, 90, 60, 255}); // desk
            c.FillRect(x0 + 30, y1 - 62, x0 + 58, y1 - 42, Rgba{30, 30, 35, 255});  // screen
            // Laid inside the dark rectangle, it leaves a border two wide as the screen's casing.
            c.FillRect(x0 + 32, y1 - 60, x0 + 56, y1 - 44,
                       d.Next(0, 1) ? Rgba{90, 170, 230, 255} : Rgba{120, 220, 140, 255});
            if (i % 2 == 0)
            {
                c.FillRect(x1 - 30, y1 - 60, x1 - 20, y1 - 40, Rgba{170, 110, 70, 255}); // a plant
                c.FillDisc(x1 - 25.0f, y1 - 66.0f, 10.0f, Rgba{60, 140, 70, 255});
            }
        });
    Ground(out + "/Arena4_Ground.tga", {90, 100, 130, 255}, {80, 88, 115, 255}, 48, 48, {180, 180, 185, 255},
           nullptr);
}

// Arena 5: a rooftop at sunset, the skyline behind, water tanks, vents and an antenna.
void Rooftop(std::string const& out)
{
    Back(out + "/Arena5_Back.tga", {70, 60, 140, 255}, {250, 150, 80, 255},
         [](Canvas& c) {
             c.FillDisc(80.0f, 78.0f, 16.0f, Rgba{255, 210, 120, 255});
         });
    Row(out + "/Arena5_Far.tga", kFarH, 61, 30, 60, 60, 158,
        [](Canvas& c, Dice& d, int x0, int y0, int x1, int y1, int)
        {
            c.FillRect(x0, y0, x1, y1, Rgba{90, 60, 100, 255});
            Windows(c, d, x0 + 4, y0 + 6, x1, y1, 8, 3, Rgba{255, 200, 120, 255}, Rgba{75, 50, 85, 255});
        });
    // The top is not used here either: what stands on the roof has fixed sizes, measured up from
    // the bottom edge.
    Row(out + "/Arena5_Near.tga", kNearH, 63, 120, 180, 60, 190,
        [](Canvas& c, Dice&, int x0, int, int x1, int y1, int i)
        {
            Rgba const metal{110, 100, 110, 255};
            c.FillRect(x0, y1 - 24, x1, y1, Rgba{150, 140, 135, 255}); // the parapet
            c.FillRect(x0, y1 - 26, x1, y1 - 24, Rgba{190, 180, 170, 255});
            int const m = (x0 + x1) / 2;
            // Three kinds of block follow each other in turn: a tank, a vent block, an antenna.
            if (i % 3 == 0)
            {
                c.FillRect(m - 26, y1 - 110, m + 26, y1 - 50, Rgba{130, 90, 60, 255}); // a water tank
                for (int y = y1 - 105; y < y1 - 50; y += 12)
                    c.FillRect(m - 26, y, m + 26, y + 2, Rgba{90, 60, 40, 255});
                // The legs spread outwards from the tank's underside to the top of the parapet, 26
                // rows lower.
                c.Segment(m - 20.0f, y1 - 50.0f, m - 24.0f, y1 - 24.0f, 3.0f, metal);
                c.Segment(m + 20.0f, y1 - 50.0f, m + 24.0f, y1 - 24.0f, 3.0f, metal);
            }
            else if (i % 3 == 1)
            {
                c.FillRect(m - 30, y1 - 56, m + 30, y1 - 24, metal); // a vent block
                for (int x = m - 24; x < m + 24; x += 8)
                    c.FillRect(x, y1 - 50, x + 4, y1 - 30, Rgba{60, 55, 60, 255});
            }
            else
            {
                c.Segment(float(m), y1 - 24.0f, float(m), y1 - 180.0f, 2.0f, metal); // an antenna
                c.Segment(m - 16.0f, y1 - 150.0f, m + 16.0f, y1 - 150.0f, 2.0f, metal);
                // Sits just over the tip of the mast, which ends at 180 above the bottom.
                c.FillDisc(float(m), y1 - 182.0f, 3.0f, Rgba{255, 60, 60, 255});
            }
        });
    Ground(out + "/Arena5_Ground.tga", {70, 70, 75, 255}, {60, 60, 64, 255}, 160, 56, {170, 160, 150, 255},
           [](Canvas& c)
           {
               Dice d(67);
               for (int i = 0; i < 600; ++i)
                   c.Set(d.Next(0, kRowW - 1), d.Next(14, kGroundH - 1), Rgba{95, 95, 100, 255});
               // Gives two skylights, at 100 and 400; the next would be at 700, past the picture's
               // width.
               for (int x = 100; x < kRowW; x += 300) // a skylight
               {
                   c.FillRect(x, 60, x + 70, 100, Rgba{150, 190, 210, 255});
                   c.FrameRect(x, 60, x + 70, 100, 3, Rgba{120, 120, 125, 255});
               }
           });
}

// Arena 6: a furnace hall, pipes and chimneys in a red glow, furnaces with burning mouths.
void FurnaceHall(std::string const& out)
{
    Back(out + "/Arena6_Back.tga", {25, 10, 10, 255}, {120, 40, 20, 255}, nullptr);
    Row(out + "/Arena6_Far.tga", kFarH, 71, 60, 100, 90, 158,
        [](Canvas& c, Dice&, int x0, int y0, int x1, int y1, int i)
        {
            // The wall begins 20 rows below the block's top, which leaves that space for the
            // chimney.
            c.FillRect(x0, y0 + 20, x1, y1, Rgba{50, 30, 30, 255});
            c.FillRect(x0 + 10, y0, x0 + 22, y0 + 20, Rgba{60, 35, 35, 255}); // a chimney
            // The index moves the pipe by 0, 10 or 20 rows, so it steps from one block to the
            // next.
            c.FillRect(x0, y0 + 40 + (i % 3) * 10, x1, y0 + 48 + (i % 3) * 10,
                       Rgba{100, 80, 70, 255}); // a pipe
            c.FillRect(x0 + 30, y0 + 60, x0 + 34, y1, Rgba{90, 70, 60, 255});
        });
    Row(out + "/Arena6_Near.tga", kNearH, 73, 150, 200, 110, 150,
        [](Canvas& c, Dice&, int x0, int y0, int x1, int y1, int)
        {
            int const m = (x0 + x1) / 2;
            // The furnace has a fixed width of 110 around the middle, which is why the least block
            // width for this row is set well above that.
            c.FillRect(m - 55, y0, m + 55, y1, Rgba{80, 75, 75, 255}); // the furnace
            for (int y = y0 + 10; y < y1; y += 24)
                c.FillRect(m - 55, y, m + 55, y + 3, Rgba{55, 50, 50, 255});
            c.FillRect(m - 30, y1 - 70, m + 30, y1 - 20, Rgba{30, 20, 20, 255});
            // Three nested rectangles, from dark through orange to yellow, must be drawn from the
            // largest to the smallest to give the glow.
            c.FillRect(m - 24, y1 - 62, m + 24, y1 - 26, Rgba{255, 130, 30, 255}); // its burning mouth
            c.FillRect(m - 16, y1 - 50, m + 16, y1 - 30, Rgba{255, 220, 90, 255});
            for (int x = x0; x < x1; x += 16) // hazard stripes along the foot
                c.FillRect(x, y1 - 10, x + 8, y1, Rgba{230, 190, 30, 255});
        });
    Ground(out + "/Arena6_Ground.tga", {70, 65, 62, 255}, {45, 42, 40, 255}, 32, 32, {200, 170, 40, 255},
           [](Canvas& c)
           {
               // Works only because the extras run after the edge strip: dark pieces of 12 in
               // every 24 leave the strip's yellow showing between them.
               for (int x = 0; x < kRowW; x += 24)
                   c.FillRect(x, 0, x + 12, 10, Rgba{30, 30, 30, 255});   // the edge's stripes
               c.FillDisc(320.5f, 120.5f, 30.0f, Rgba{120, 60, 30, 255}); // a glowing grate
           });
}

// The last arena: an underground ring, a crowd in the dark, a chain-link cage and the canvas.
void Ring(std::string const& out)
{
    Back(out + "/ArenaUR_Back.tga", {5, 5, 10, 255}, {30, 25, 40, 255},
         [](Canvas& c)
         {
             for (int x = 20; x < kBackW; x += 40)
                 c.Segment(float(x), 0.0f, x + 15.0f, 80.0f, 5.0f, Rgba{80, 80, 60, 255}); // spotlight beams
         });
    Row(out + "/ArenaUR_Far.tga", kFarH, 81, 14, 22, 50, 80,
        [](Canvas& c, Dice& d, int x0, int y0, int x1, int y1, int)
        {
            // Small steps between two dark shades keep the spectators apart from each other in the
            // crowd.
            Rgba const shade = Mix(Rgba{20, 18, 25, 255}, Rgba{50, 40, 60, 255}, d.Next(0, 10) / 10.0f);
            float const cx = (x0 + x1) * 0.5f;
            c.FillRect(x0 + 1, y0 + 14, x1 - 1, y1, shade); // a spectator
            c.FillDisc(cx, float(y0 + 8), 6.0f, shade);
            // One spectator in four, on average. The arm reaches 6 rows above the block's top, for
            // which the greatest height of 80 in 160 rows leaves room.
            if (d.Next(0, 3) == 0)
                c.Segment(cx + 4.0f, float(y0 + 14), cx + 8.0f, float(y0 - 6), 2.0f, shade); // an arm raised
        });
    // Equal limits take chance out of it: the row is four blocks of 160 by 120, so the posts stand
    // at an even distance.
    Row(out + "/ArenaUR_Near.tga", kNearH, 83, 160, 160, 120, 120,
        [](Canvas& c, Dice&, int x0, int y0, int x1, int y1, int)
        {
            Rgba const wire{150, 150, 160, 255};
            // Each wire moves 120 sideways while it falls the 120 rows of the cage, at 45 degrees.
            // The loop therefore runs 120 past the block, so that wires leaning back to the left
            // still fill its right side. Another block height would need this number changed in
            // step.
            for (int x = x0; x < x1 + 120; x += 12) // chain-link diamonds
            {
                c.Segment(float(x), float(y0), float(x - 120), float(y1), 1.0f, wire);
                c.Segment(float(x - 120), float(y0), float(x), float(y1), 1.0f, wire);
            }
            // The post and the rail come after the wires, so that they lie in front of them.
            c.FillRect(x0, y0, x0 + 6, y1, Rgba{60, 60, 70, 255}); // a post
            c.FillRect(x0, y0, x1, y0 + 4, Rgba{60, 60, 70, 255});
            c.FillRect(x0 + 40, y1 - 60, x0 + 120, y1 - 40, Rgba{200, 30, 30, 255}); // a banner
        });
    Ground(out + "/ArenaUR_Ground.tga", {175, 40, 40, 255}, {175, 40, 40, 255}, 640, 400, {30, 30, 35, 255},
           [](Canvas& c)
           {
               c.FillRect(0, 60, kRowW, 64, Rgba{240, 240, 240, 255}); // the canvas lines
               c.FillRect(0, 140, kRowW, 144, Rgba{240, 240, 240, 255});
               c.FillDisc(320.5f, 102.5f, 30.0f, Rgba{240, 240, 240, 255});
               // The inner disc has the floor's colour and turns the white one into a ring four
               // wide; if the base colour changes, this one must change with it.
               c.FillDisc(320.5f, 102.5f, 26.0f, Rgba{175, 40, 40, 255});
           });
}
} // namespace

// Each call writes four pictures, a backdrop, a far row, a near row and a ground, under its own
// arena's prefix, 28 in all. The painters share no state, so their order does not matter.
void PaintArenas(std::string const& folder)
{
    Alley(folder);
    PrisonYard(folder);
    Garden(folder);
    Office(folder);
    Rooftop(folder);
    FurnaceHall(folder);
    Ring(folder);
}
