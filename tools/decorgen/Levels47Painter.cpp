// Pictures are drawn at half size like the first level's: layers and grounds are scaled by 2 in the scenes
// (skies by 8), props placed on the playfield (cubicles, doors, desk, cabin, sight) by 1. Near layers leave
// their windows and gaps transparent so that the far layer shows through.

#include "Levels47Painter.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace imagekit;

namespace
{
// The same picture on every build: a hash of the position and a seed instead of a running generator.
int Pick(uint32_t seed, int index, int low, int high)
{
    // Unsigned arithmetic makes overflow wrap in a defined way, and a negative index simply
    // converts to a large value, so callers may pass positions left of the canvas. The result
    // depends on nothing but the arguments; changing a constant here reshuffles every picture that
    // draws on Pick.
    uint32_t h = seed * 2654435761u ^ static_cast<uint32_t>(index) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Both ends are included: low 0 and high 3 give h % 4, so 0 to 3. high must not be below low;
    // high equal to low - 1 would make the divisor zero.
    return low + static_cast<int>(h % static_cast<uint32_t>(high - low + 1));
}

// Blends all four channels, alpha included: t = 0 gives a, t = 1 gives b. t has to stay within 0
// to 1, because the result is narrowed to a byte without clamping.
Rgba Mix(Rgba a, Rgba b, float t)
{
    // The bytes are promoted to int before the subtraction, so fading downwards works: x = 200, y
    // = 100, t = 0.25 gives 175.
    auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return Rgba{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Rgba Dark(Rgba c, float amount)
{
    // The black takes over c's own alpha, so only the colour darkens and the opacity stays. A red
    // of 95 darkened by 0.35 becomes 61.75, rounded to 62.
    return Mix(c, Rgba{0, 0, 0, c.a}, amount);
}

void Gradient(Canvas& canvas, int y0, int y1, Rgba top, Rgba bottom)
{
    // y1 is excluded, and the last row stops one step short of bottom: for rows 0 to 90, row 89
    // gets 89/90 of the way. That lets a second gradient starting at y1 with this bottom colour
    // continue without a repeated row. An empty range skips the loop and with it the division by
    // zero.
    for (int y = y0; y < y1; ++y)
        canvas.FillRect(0, y, canvas.Width(), y + 1,
                        Mix(top, bottom, static_cast<float>(y - y0) / (y1 - y0)));
}

void Stars(Canvas& canvas, uint32_t seed, int count, int maxY)
{
    // Column, row and opacity use three neighbouring seeds with the same index; with one shared
    // seed they would be correlated and the stars would fall into a pattern. maxY is itself a
    // possible row.
    for (int i = 0; i < count; ++i)
        canvas.Set(Pick(seed, i, 0, canvas.Width() - 1), Pick(seed + 1, i, 0, maxY),
                   Rgba{255, 255, 230, static_cast<uint8_t>(Pick(seed + 2, i, 120, 255))});
}

// A row of towers standing on the bottom edge, windows lit at random.
struct TowerLook
{
    // Base colour; Towers lightens it by up to 12 percent for each tower, so neighbours can be
    // told apart.
    Rgba wall;
    // Given to a window when a pick from 0 to 3 comes out 0, so to about one in four.
    Rgba lit;
    Rgba unlit;
    // Widths and heights are in picture pixels with both limits included. The minimum width must
    // be positive, since it is what moves Towers along the row and ends its loop.
    int minWidth;
    int maxWidth;
    int minHeight;
    int maxHeight;
    // A window takes half of this, rounded down: 8 gives 4-pixel windows with 4-pixel gaps, 7
    // gives 3-pixel windows with gaps of 4. It must be at least 1, or the window loops would not
    // advance.
    int cell; // pixels between window rows and columns
};

void Towers(Canvas& canvas, uint32_t seed, TowerLook const& look, int bottom)
{
    // Starting up to 20 pixels left of the edge lets the first tower be cut off by the picture, as
    // the last one usually is on the right. The drawing therefore counts on the canvas clipping.
    int x = -Pick(seed, 0, 0, 20);
    // i starts at 1 because index 0 of this seed has already set the starting offset. It numbers
    // the tower for every pick below, while the different seed offsets keep width, height, tint
    // and gap independent of each other.
    for (int i = 1; x < canvas.Width(); ++i)
    {
        int const w = Pick(seed, i, look.minWidth, look.maxWidth);
        int const h = Pick(seed + 7, i, look.minHeight, look.maxHeight);
        int const top = bottom - h;
        Rgba const wall = Mix(look.wall, Rgba{255, 255, 255, 255}, Pick(seed + 3, i, 0, 12) / 100.0f);
        canvas.FillRect(x, top, x + w, bottom, wall);
        // The antenna rises 14 pixels above the roof, so a tower close to the maximum height
        // pushes it past the top of the picture: height 150 on bottom 160 gives rows -4 to 10.
        if (i % 3 == 0) // an antenna on some roofs
            canvas.FillRect(x + w / 2, top - 14, x + w / 2 + 2, top, wall);
        // The limits keep windows off the ground line and the right wall. In a tower 40 wide with
        // cell 8, columns start at 4, 12, 20 and 28; 36 is refused because 36 + 4 is not below 38.
        // The window's position serves as its index, so its light does not depend on drawing
        // order.
        for (int wy = top + 5; wy + 4 < bottom; wy += look.cell)
            for (int wx = x + 4; wx + 4 < x + w - 2; wx += look.cell)
                canvas.FillRect(wx, wy, wx + look.cell / 2, wy + look.cell / 2,
                                Pick(seed + 11, wx * 7 + wy, 0, 3) == 0 ? look.lit : look.unlit);
        // The gap of 0 to 6 pixels is left unpainted, so the sky layer shows between towers.
        x += w + Pick(seed + 5, i, 0, 6);
    }
}

// A floor band: a lit strip along its back edge, then tiles or boards, a darker front edge.
void FloorBand(Canvas& canvas, Rgba base, Rgba line, int stepX, int stepY, Rgba edge)
{
    // The base fill has to come first, as it covers the whole canvas. Both steps must be positive
    // for the loops below to end.
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), base);
    for (int y = 8; y < canvas.Height(); y += stepY)
        canvas.FillRect(0, y, canvas.Width(), y + 1, line);
    // Odd rows shift their joints by half a step, like bricks. Each joint runs down to the next
    // line, cut at the canvas edge: with height 176 and stepY 32 the last row starts at 168 and
    // its joints stop at 176 instead of 200.
    for (int y = 8, row = 0; y < canvas.Height(); y += stepY, ++row)
        for (int x = (row % 2) * stepX / 2; x < canvas.Width(); x += stepX)
            canvas.FillRect(x, y, x + 1, std::min(canvas.Height(), y + stepY), line);
    // The edge takes exactly the 8 rows above the first line, so it hides no part of the grid; the
    // tiles start at row 8 for that reason.
    canvas.FillRect(0, 0, canvas.Width(), 8, edge);
}

void Write(Canvas const& canvas, std::string const& folder, char const* name)
{
    // The folder is expected without a trailing slash. The name is the whole file name before the
    // extension, so two pictures sharing one would go to the same path.
    canvas.WriteTga(folder + "/" + name + ".tga");
}

// ---- level 4: offices high in a tower at dusk
// An office's back wall: tall windows between pillars, a blind over some. The open-plan floor has a clock
// and a chart poster; the archive floor, where the portals stand, a row of filing cabinets under its
// windows.
Canvas OfficeWall(Rgba plaster, bool archive)
{
    Canvas wall(640, 200);
    wall.FillRect(0, 0, 640, 200, plaster);
    // Four bays of 160 pixels fill the width. i counts them so that blinds can alternate.
    for (int x = 0, i = 0; x < 640; x += 160, ++i)
    {
        // Archive windows are 80 wide and office windows 120, both centred in their bay, which
        // leaves pillars of 80 or 40 pixels between openings.
        int const left = x + (archive ? 40 : 20);
        int const right = x + (archive ? 120 : 140);
        // Alpha 0 turns the opening into a hole for the skyline behind. It must be cut after the
        // plaster and before the mullions, frame and blind, which would otherwise be erased.
        for (int y = 20; y < 150; ++y)
            for (int px = left; px < right; ++px)
                wall.Set(px, y, Rgba{0, 0, 0, 0});
        for (int px = left; px < right; px += 40) // mullions
            wall.FillRect(px, 20, px + 3, 150, Rgba{90, 95, 105, 255});
        wall.FrameRect(left - 3, 17, right + 3, 153, 3, Rgba{90, 95, 105, 255});
        // The archive has its blinds in bays 0 and 2, the open-plan floor in bays 1 and 3. Each
        // slat is 3 rows high on a step of 4, so a see-through row remains between slats. The
        // blind covers 80 of the 130 window rows in the archive and 40 in the offices.
        if (i % 2 == (archive ? 0 : 1)) // a half-drawn blind
            for (int y = 20; y < (archive ? 100 : 60); y += 4)
                wall.FillRect(left, y, right, y + 3, Rgba{225, 222, 210, 255});
    }
    wall.FillRect(0, 150, 640, 200, Dark(plaster, 0.1f));
    wall.FillRect(0, 186, 640, 200, Rgba{70, 70, 80, 255}); // skirting
    if (archive)
    {
        // The cabinets reach up to row 122 while the openings end at 150, so they stand in front
        // of the lower window part and must be drawn after the cutting. The last one starts at 620
        // and is cut off by the right edge.
        for (int x = 8; x < 640; x += 34)
        {
            wall.FillRect(x, 122, x + 30, 186, Rgba{120, 125, 130, 255});
            // Drawers 19 high on a step of 21 end at row 185, just inside the cabinet's foot at
            // 186.
            for (int d = 0; d < 3; ++d)
            {
                wall.FrameRect(x + 2, 124 + d * 21, x + 28, 143 + d * 21, 1, Rgba{80, 85, 90, 255});
                wall.FillRect(x + 11, 132 + d * 21, x + 19, 135 + d * 21, Rgba{210, 210, 200, 255});
            }
        }
        // The clock and poster below belong to the open-plan floor only.
        return wall;
    }
    wall.FillDisc(80.0f, 168.0f, 9.0f, Rgba{240, 240, 240, 255});
    // The long hand points up 7 pixels and the short one right 5, so the clock shows three.
    wall.Segment(80.0f, 168.0f, 80.0f, 161.0f, 1.5f, Rgba{20, 20, 20, 255});
    wall.Segment(80.0f, 168.0f, 85.0f, 168.0f, 1.5f, Rgba{20, 20, 20, 255});
    wall.FillRect(400, 158, 440, 184, Rgba{200, 60, 50, 255}); // a chart poster
    // The bars share their foot at row 181 and each starts 4 rows higher than the one before,
    // giving heights of 3, 7, 11 and 15.
    for (int i = 0; i < 4; ++i)
        wall.FillRect(406 + i * 8, 178 - i * 4, 411 + i * 8, 181, Rgba{250, 250, 250, 255});
    return wall;
}

void PaintOffices(std::string const& folder)
{
    // Skies are 160 wide and shown at 8, the other layers 640 wide and shown at 2, so both come
    // out 1280 wide in the scene. Changing a canvas size means changing its scale there too.
    Canvas sky(160, 90);
    Gradient(sky, 0, 90, Rgba{30, 40, 90, 255}, Rgba{240, 140, 90, 255});
    Write(sky, folder, "L4_Sky");

    Canvas skyline(640, 160);
    // The values fill TowerLook in field order: wall, lit, unlit, width limits, height limits,
    // cell. Reordering the fields would quietly swap colours or sizes.
    Towers(skyline, 41u,
           TowerLook{{60, 70, 100, 255}, {255, 220, 140, 255}, {45, 55, 80, 255}, 40, 90, 60, 150, 8}, 160);
    Write(skyline, folder, "L4_Skyline");

    Write(OfficeWall(Rgba{205, 200, 185, 255}, false), folder, "L4_OfficeWall");
    Write(OfficeWall(Rgba{150, 170, 160, 255}, true), folder, "L4_ArchiveWall");

    Canvas carpet(640, 176);
    FloorBand(carpet, Rgba{70, 90, 120, 255}, Rgba{62, 80, 108, 255}, 64, 32, Rgba{110, 110, 120, 255});
    Write(carpet, folder, "L4_Carpet");

    // A desk with its partition and a screen, against the wall.
    Canvas cubicle(260, 120);
    // The partition ends at row 70, where the desk top begins. The screen and papers also end
    // there, so they appear to stand on the desk.
    cubicle.FillRect(0, 10, 260, 70, Rgba{150, 160, 170, 255});
    cubicle.FrameRect(0, 10, 260, 70, 3, Rgba{100, 105, 115, 255});
    cubicle.FillRect(20, 70, 240, 82, Rgba{170, 130, 90, 255});
    cubicle.FillRect(30, 82, 38, 120, Rgba{60, 60, 60, 255});
    cubicle.FillRect(222, 82, 230, 120, Rgba{60, 60, 60, 255});
    cubicle.FillRect(100, 36, 160, 70, Rgba{30, 30, 35, 255});
    cubicle.FillRect(104, 40, 156, 64, Rgba{80, 170, 220, 255});
    cubicle.FillRect(180, 58, 200, 70, Rgba{240, 240, 235, 255}); // papers
    Write(cubicle, folder, "L4_Cubicle");

    // The lift: a steel frame with a floor dial above.
    Canvas lift(280, 300);
    lift.FillRect(0, 40, 280, 300, Rgba{150, 155, 165, 255});
    lift.FillRect(30, 70, 250, 300, Rgba{60, 62, 70, 255});
    lift.FrameRect(0, 40, 280, 300, 6, Rgba{110, 115, 125, 255});
    lift.FillRect(90, 0, 190, 34, Rgba{40, 40, 45, 255});
    // Five lamps 19 pixels apart run from 102 to 178, inside the plate from 90 to 190; the fourth
    // is the lit one.
    for (int i = 0; i < 5; ++i)
        lift.FillDisc(102.0f + i * 19.0f, 17.0f, 6.0f,
                      i == 3 ? Rgba{255, 170, 40, 255} : Rgba{90, 90, 90, 255});
    lift.FillRect(256, 170, 270, 200, Rgba{200, 200, 200, 255});
    lift.FillDisc(263.0f, 185.0f, 4.0f, Rgba{255, 120, 60, 255});
    Write(lift, folder, "L4_LiftFrame");

    // A portal: a door whose frame glows.
    Canvas portal(200, 260);
    // Each ring is a pixel larger and 13 fainter than the last, from alpha 220 at the door to 25
    // at the outside. More than 16 rings would take alpha below zero before the cast to a byte,
    // and the left edge off the canvas. The foot stays at 260 so the glow rests on the floor.
    for (int r = 0; r < 16; ++r)
        portal.FrameRect(16 - r, 16 - r, 184 + r, 260, 1,
                         Rgba{120, 200, 255, static_cast<uint8_t>(220 - r * 13)});
    portal.FillRect(22, 22, 178, 260, Rgba{60, 30, 110, 255});
    // The frames narrow by 20 pixels each, from 120 wide to 20, and turn from violet to pale blue,
    // which gives the depth. Six is the limit: a seventh would have no width.
    for (int i = 0; i < 6; ++i)
        portal.FrameRect(40 + i * 10, 50 + i * 14, 160 - i * 10, 250 - i * 6, 2,
                         Mix(Rgba{130, 90, 230, 255}, Rgba{200, 240, 255, 255}, i / 6.0f));
    Write(portal, folder, "L4_Portal");

    // The boss's office: wood panels, one wide window, two portraits.
    Canvas bossWall(640, 200);
    Rgba const wood{110, 65, 35, 255};
    bossWall.FillRect(0, 0, 640, 200, wood);
    for (int x = 0; x < 640; x += 80)
        bossWall.FrameRect(x + 6, 8, x + 74, 196, 2, Dark(wood, 0.3f));
    // The hole is cut after the panelling because panel outlines cross this area and would
    // otherwise be left hanging in the window.
    for (int y = 24; y < 130; ++y)
        for (int x = 180; x < 460; ++x)
            bossWall.Set(x, y, Rgba{0, 0, 0, 0});
    bossWall.FrameRect(174, 18, 466, 136, 6, Rgba{60, 35, 20, 255});
    // Uprights at 250, 320 and 390 split the 280-pixel window into four panes of 70.
    for (int x = 250; x < 460; x += 70)
        bossWall.FillRect(x, 24, x + 4, 130, Rgba{60, 35, 20, 255});
    for (int p = 0; p < 2; ++p)
    {
        // Both portraits are 60 wide and sit 50 pixels from their end of the wall, clear of the
        // window frame.
        int const x = p == 0 ? 50 : 530;
        bossWall.FillRect(x, 40, x + 60, 110, Rgba{200, 160, 60, 255});
        bossWall.FillRect(x + 6, 46, x + 54, 104, Rgba{70, 60, 90, 255});
        bossWall.FillDisc(x + 30.0f, 66.0f, 11.0f, Rgba{230, 190, 160, 255});
        bossWall.FillRect(x + 14, 80, x + 46, 104, Rgba{30, 30, 40, 255});
    }
    Write(bossWall, folder, "L4_BossWall");

    Canvas parquet(640, 240);
    FloorBand(parquet, Rgba{150, 95, 50, 255}, Rgba{120, 72, 38, 255}, 120, 20, Rgba{80, 45, 25, 255});
    // x + y is constant along a diagonal, so dividing by 12 gives slanting stripes 12 pixels wide
    // in two reds.
    for (int y = 80; y < 220; ++y) // a rug in the middle of the room
        for (int x = 200; x < 440; ++x)
            parquet.Set(x, y, ((x + y) / 12) % 2 == 0 ? Rgba{140, 30, 40, 255} : Rgba{160, 45, 50, 255});
    parquet.FrameRect(200, 80, 440, 220, 6, Rgba{220, 180, 80, 255});
    Write(parquet, folder, "L4_Parquet");

    Canvas desk(360, 160);
    // The desk top starts at row 40, leaving the rows above for the things standing on it; the
    // space around them stays unpainted.
    desk.FillRect(0, 40, 360, 70, Rgba{80, 45, 25, 255});
    desk.FillRect(10, 70, 350, 160, Rgba{100, 58, 30, 255});
    for (int x = 30; x < 340; x += 110)
        desk.FrameRect(x, 84, x + 90, 150, 3, Rgba{70, 40, 20, 255});
    desk.FillRect(40, 20, 110, 40, Rgba{40, 40, 40, 255}); // lamp and papers
    desk.FillRect(70, 0, 74, 20, Rgba{200, 170, 60, 255});
    desk.FillDisc(72.0f, 4.0f, 10.0f, Rgba{240, 220, 120, 255});
    desk.FillRect(220, 28, 290, 40, Rgba{240, 240, 235, 255});
    Write(desk, folder, "L4_BossDesk");
}

// ---- level 5: rooftops at night, a freight lift, the helicopter
void PaintRooftops(std::string const& folder)
{
    Canvas sky(160, 90);
    Gradient(sky, 0, 90, Rgba{8, 10, 30, 255}, Rgba{40, 50, 90, 255});
    // Stars keep to rows 0 to 60, leaving the lower third of the sky, where the skyline stands,
    // empty. The moon is drawn afterwards so that no star shines through it.
    Stars(sky, 51u, 60, 60);
    sky.FillDisc(128.0f, 16.0f, 7.0f, Rgba{245, 245, 220, 255});
    Write(sky, folder, "L5_NightSky");

    // Shared by both city pictures so that they match in colour and scale.
    TowerLook const night{{30, 35, 55, 255}, {255, 230, 120, 255}, {22, 26, 40, 255}, 30, 80, 80, 155, 7};
    Canvas skyline(640, 160);
    Towers(skyline, 52u, night, 160);
    Write(skyline, folder, "L5_Skyline");

    // The same city with the helicopter crossing it, its searchlight down on the lift.
    Canvas helico(640, 160);
    // Another seed than the plain skyline's, so the towers are laid out differently although the
    // look is the same.
    Towers(helico, 53u, night, 160);
    // The beam is a fan of 40 very faint lines from one point, reaching the bottom edge 4 pixels
    // apart between 250 and 406. It is drawn before the helicopter, whose body then covers the
    // point where the lines meet.
    for (int i = 0; i < 40; ++i)
        helico.Segment(330.0f, 44.0f, 250.0f + i * 4.0f, 160.0f, 2.0f, Rgba{255, 255, 200, 22});
    helico.FillDisc(330.0f, 36.0f, 14.0f, Rgba{15, 15, 20, 255});
    helico.FillRect(330, 30, 392, 38, Rgba{15, 15, 20, 255});
    helico.FillRect(386, 22, 394, 38, Rgba{15, 15, 20, 255});
    helico.Segment(280.0f, 20.0f, 380.0f, 20.0f, 2.0f, Rgba{15, 15, 20, 255});
    helico.FillRect(328, 20, 332, 26, Rgba{15, 15, 20, 255});
    helico.Segment(312.0f, 52.0f, 350.0f, 52.0f, 2.0f, Rgba{15, 15, 20, 255});
    helico.FillDisc(322.0f, 34.0f, 3.0f, Rgba{255, 60, 40, 255});
    Write(helico, folder, "L5_HelicoSky");

    // Roof furniture against the sky: water tanks, chimneys, an antenna mast, a lit sign.
    Canvas roofs(640, 200);
    Rgba const brick{90, 60, 55, 255};
    roofs.FillRect(0, 150, 640, 200, Rgba{70, 70, 78, 255});
    for (int t = 0; t < 2; ++t)
    {
        int const x = 60 + t * 330;
        roofs.FillRect(x, 40, x + 80, 110, Rgba{120, 85, 55, 255});
        for (int y = 48; y < 110; y += 12)
            roofs.FillRect(x, y, x + 80, y + 2, Rgba{80, 55, 35, 255});
        roofs.Segment(x + 4.0f, 40.0f, x + 40.0f, 20.0f, 3.0f, Rgba{90, 60, 40, 255});
        roofs.Segment(x + 76.0f, 40.0f, x + 40.0f, 20.0f, 3.0f, Rgba{90, 60, 40, 255});
        for (int leg = 0; leg < 3; ++leg)
            roofs.FillRect(x + 8 + leg * 30, 110, x + 12 + leg * 30, 150, Rgba{50, 50, 55, 255});
    }
    for (int c = 0; c < 3; ++c)
        roofs.FillRect(220 + c * 26, 90, 236 + c * 26, 150, brick);
    roofs.FillRect(540, 10, 544, 150, Rgba{140, 140, 150, 255});
    for (int y = 20; y < 150; y += 16)
        roofs.Segment(530.0f, static_cast<float>(y), 554.0f, static_cast<float>(y + 16), 1.5f,
                      Rgba{140, 140, 150, 255});
    roofs.FillDisc(542.0f, 8.0f, 4.0f, Rgba{255, 40, 40, 255});
    // The sign overlaps the second tank's legs, which start at x 398, so it has to be drawn after
    // the tanks to stand in front.
    roofs.FillRect(300, 112, 460, 140, Rgba{20, 20, 30, 255});
    roofs.FrameRect(300, 112, 460, 140, 2, Rgba{255, 80, 180, 255});
    for (int i = 0; i < 7; ++i)
        roofs.FillRect(312 + i * 21, 120, 326 + i * 21, 132, Rgba{255, 120, 200, 255});
    Write(roofs, folder, "L5_Roofs");

    // Gravel roof with its parapet at the back.
    Canvas floor(640, 176);
    floor.FillRect(0, 0, 640, 176, Rgba{95, 95, 100, 255});
    // Specks are scattered from row 20 down, leaving out the parapet; the shadow line drawn
    // afterwards covers those in rows 20 to 23.
    for (int i = 0; i < 1400; ++i)
        floor.Set(Pick(54u, i, 0, 639), Pick(55u, i, 20, 175), Rgba{70, 70, 75, 255});
    floor.FillRect(0, 0, 640, 20, Rgba{150, 140, 130, 255});
    floor.FillRect(0, 20, 640, 24, Rgba{60, 55, 50, 255});
    for (int x = 0; x < 640; x += 64)
        floor.FillRect(x, 0, x + 2, 20, Rgba{110, 100, 95, 255});
    Write(floor, folder, "L5_RoofFloor");

    // The helipad on top: dark deck, yellow edge, the big H.
    Canvas pad(640, 176);
    FloorBand(pad, Rgba{60, 65, 70, 255}, Rgba{50, 54, 58, 255}, 160, 44, Rgba{230, 190, 30, 255});
    // The two posts and the bar span 280 to 360, centred on the 640-pixel deck.
    pad.FillRect(280, 50, 300, 150, Rgba{240, 240, 240, 255});
    pad.FillRect(340, 50, 360, 150, Rgba{240, 240, 240, 255});
    pad.FillRect(300, 90, 340, 108, Rgba{240, 240, 240, 255});
    Write(pad, folder, "L5_Helipad");

    // The freight lift's tower: two girder columns braced across, around the cabin (image x 390 to 600 at
    // the scene's scale); the sky and the helicopter show on either side.
    Canvas shaft(640, 200);
    Rgba const girder{150, 60, 40, 255};
    // The inner faces at 384 and 604 leave 220 pixels for the cabin. The cabin picture is 420 wide
    // at scale 1, which is 210 pixels here at scale 2, so it fits from 390 to 600. Moving a column
    // or resizing the cabin must keep this clearance.
    for (int column : {372, 604})
    {
        shaft.FillRect(column, 0, column + 12, 200, girder);
        for (int y = 6; y < 200; y += 24)
            shaft.FillDisc(column + 6.0f, static_cast<float>(y), 2.0f, Rgba{200, 200, 190, 255});
    }
    // Four crossed braces, each 50 rows high, run from inner face to inner face and meet end to
    // end down the full 200 rows.
    for (int y = 0; y < 200; y += 50)
    {
        shaft.Segment(384.0f, static_cast<float>(y), 604.0f, y + 50.0f, 4.0f, Dark(girder, 0.15f));
        shaft.Segment(604.0f, static_cast<float>(y), 384.0f, y + 50.0f, 4.0f, Dark(girder, 0.15f));
    }
    shaft.FillRect(360, 0, 628, 10, girder); // the head frame with its pulley
    // 494 is the middle between the columns' inner faces, so the cable hangs over the centre of
    // the cabin.
    shaft.FillDisc(494.0f, 5.0f, 9.0f, Rgba{90, 90, 95, 255});
    shaft.Segment(494.0f, 14.0f, 494.0f, 200.0f, 1.5f, Rgba{40, 40, 40, 255});
    Write(shaft, folder, "L5_Shaft");

    // The freight cabin: a cage open in front, whose steel deck reaches across the walking band (image rows
    // 100 to 400 hold the band's back and front rows at the scene's place), so that its riders stand on it.
    Canvas cabin(420, 400);
    Rgba const steel{170, 170, 160, 255};
    Rgba const deck{110, 110, 105, 255};
    Rgba const hazard{230, 190, 30, 255};
    cabin.FillRect(0, 0, 420, 16, steel);
    // Only the rows from 100 down are filled. Between the roof bar and the deck the middle stays
    // unpainted, so the shaft and sky show through the cage.
    cabin.FillRect(0, 100, 420, 400, deck);
    for (int x = 0; x < 420; x += 30)
        cabin.FillRect(x, 100, x + 2, 400, Rgba{80, 80, 75, 255});
    for (int y = 160; y < 400; y += 60)
        cabin.FillRect(0, y, 420, y + 2, Rgba{80, 80, 75, 255});
    // The posts come after the deck and its seams so that they cover their ends.
    cabin.FillRect(0, 0, 12, 400, steel);
    cabin.FillRect(408, 0, 420, 400, steel);
    for (int y = 30; y < 100; y += 30)
    {
        cabin.FillRect(0, y, 40, y + 4, steel);
        cabin.FillRect(380, y, 420, y + 4, steel);
    }
    for (int x = 0; x < 420; x += 20)
    {
        cabin.FillRect(x, 100, std::min(420, x + 10), 106, hazard);
        cabin.FillRect(x, 392, std::min(420, x + 10), 400, hazard);
    }
    cabin.FillRect(200, 0, 220, 16, Rgba{60, 60, 60, 255});
    Write(cabin, folder, "L5_LiftCabin");
}

// ---- level 6: the incinerators, the console room, the last arena
void PaintIncinerators(std::string const& folder)
{
    Canvas glow(160, 90);
    Gradient(glow, 0, 90, Rgba{20, 10, 10, 255}, Rgba{150, 50, 15, 255});
    Write(glow, folder, "L6_FurnaceGlow");

    // Chimney stacks and silos against the glow.
    Canvas stacks(640, 160);
    for (int i = 0; i < 8; ++i)
    {
        // Stacks stand 80 apart with a shift of up to 20. A silo is 50 wide, so even at full shift
        // it ends 10 pixels before the next place and never touches its neighbour.
        int const x = 20 + i * 80 + Pick(61u, i, 0, 20);
        int const top = Pick(62u, i, 10, 70);
        Rgba const c{45, 35, 35, 255};
        if (i % 3 == 1)
        {
            stacks.FillRect(x, top + 30, x + 50, 160, c);
            // The disc is centred on the body's top edge with half its width as radius, which
            // makes a round dome flush with the sides.
            stacks.FillDisc(x + 25.0f, top + 30.0f, 25.0f, c);
        }
        else
        {
            stacks.FillRect(x, top, x + 18, 160, c);
            stacks.FillRect(x - 2, top, x + 20, top + 6, Rgba{70, 50, 45, 255});
            stacks.FillRect(x, top + 20, x + 18, top + 24, Rgba{160, 40, 30, 255});
            // Each puff moves 6 right and 9 up, grows by 2 and fades by 28, from alpha 160 to 48.
            // Over a tall chimney the upper puffs leave the picture.
            for (int s = 0; s < 5; ++s)
                stacks.FillDisc(x + 9.0f + s * 6.0f, top - 8.0f - s * 9.0f, 6.0f + s * 2.0f,
                                Rgba{70, 60, 60, static_cast<uint8_t>(160 - s * 28)});
        }
    }
    stacks.FillRect(0, 130, 640, 160, Rgba{35, 28, 28, 255});
    Write(stacks, folder, "L6_Chimneys");

    // Pipes along a brick wall, with openings onto the stacks.
    Canvas pipes(640, 200);
    Rgba const brick{95, 45, 35, 255};
    pipes.FillRect(0, 0, 640, 200, brick);
    // Odd courses start 12 pixels in, half a brick, so the joints alternate.
    for (int y = 0; y < 200; y += 10)
        for (int x = (y / 10) % 2 * 12; x < 640; x += 24)
            pipes.FrameRect(x, y, x + 24, y + 10, 1, Dark(brick, 0.35f));
    // Cut after the bricks, whose joints would otherwise cross the openings, and before the
    // frames. The openings start at 40, 240 and 440.
    for (int x = 40; x < 640; x += 200)
        for (int y = 30; y < 90; ++y)
            for (int px = x; px < x + 110; ++px)
                pipes.Set(px, y, Rgba{0, 0, 0, 0});
    for (int x = 40; x < 640; x += 200)
        pipes.FrameRect(x - 4, 26, x + 114, 94, 4, Rgba{60, 60, 65, 255});
    Rgba const pipe{120, 125, 130, 255};
    pipes.FillRect(0, 110, 640, 122, pipe);
    pipes.FillRect(0, 130, 640, 138, Rgba{170, 120, 40, 255});
    // The clamps are 4 pixels taller than the pipe on each side so that they seem to grip it. At
    // the last step, 630, the downpipe would start at 690 and falls outside the picture.
    for (int x = 30; x < 640; x += 120)
    {
        pipes.FillRect(x, 106, x + 8, 126, Dark(pipe, 0.3f));
        pipes.FillRect(x + 60, 110, x + 72, 200, pipe);
    }
    for (int x = 0; x < 640; x += 40) // hazard stripes along the floor
        pipes.FillRect(x, 186, x + 20, 200, Rgba{230, 180, 20, 255});
    Write(pipes, folder, "L6_Pipes");

    Canvas grate(640, 176);
    FloorBand(grate, Rgba{75, 78, 80, 255}, Rgba{45, 47, 50, 255}, 32, 16, Rgba{200, 150, 20, 255});
    for (int y = 16; y < 176; y += 16)
        for (int x = 8; x < 640; x += 32)
            grate.FillRect(x, y + 4, x + 16, y + 8, Rgba{30, 32, 34, 255});
    Write(grate, folder, "L6_Grate");

    // The console room: a wall of screens and status lights.
    Canvas consoles(640, 200);
    consoles.FillRect(0, 0, 640, 200, Rgba{40, 46, 56, 255});
    // The column test admits whole screens only: nine, the last from 570 to 626. Colour goes by
    // column, so every third column is green from top to bottom.
    for (int y = 14; y < 150; y += 44)
        for (int x = 10, i = 0; x + 56 <= 640; x += 70, ++i)
        {
            consoles.FillRect(x, y, x + 56, y + 36, Rgba{15, 20, 25, 255});
            Rgba const screen = i % 3 == 0 ? Rgba{60, 200, 120, 255} : Rgba{60, 150, 220, 255};
            consoles.FillRect(x + 3, y + 3, x + 53, y + 33, Dark(screen, 0.55f));
            // Line lengths of 12 to 44 stay inside the screen: the text starts at 6 and reaches 50
            // at most, while the glass ends at 53.
            for (int line = 0; line < 4; ++line)
                consoles.FillRect(x + 6, y + 7 + line * 6, x + 6 + Pick(63u, x + y + line, 12, 44),
                                  y + 9 + line * 6, screen);
        }
    for (int x = 10; x < 640; x += 16)
        consoles.FillDisc(x + 0.0f, 166.0f, 3.0f,
                          Pick(64u, x, 0, 2) == 0 ? Rgba{255, 60, 50, 255} : Rgba{80, 220, 90, 255});
    consoles.FillRect(0, 180, 640, 200, Rgba{30, 34, 40, 255});
    Write(consoles, folder, "L6_ConsoleWall");

    // The sniper's sight.
    Canvas sight(80, 80);
    Rgba const red{255, 40, 30, 230};
    // Two radii a pixel apart give the ring its thickness. At radius 30 the circle is about 188
    // pixels round, so 360 steps move roughly half a pixel each and leave no gaps.
    for (float r : {30.0f, 29.0f})
        for (int a = 0; a < 360; ++a)
        {
            float const t = a * 3.14159265f / 180.0f;
            sight.Blend(static_cast<int>(40 + r * std::cos(t)), static_cast<int>(40 + r * std::sin(t)), red,
                        1.0f);
        }
    // The four bars stop 10 pixels short of the centre, keeping the target visible around the
    // small dot.
    sight.FillRect(39, 4, 41, 30, red);
    sight.FillRect(39, 50, 41, 76, red);
    sight.FillRect(4, 39, 30, 41, red);
    sight.FillRect(50, 39, 76, 41, red);
    sight.FillDisc(40.0f, 40.0f, 2.0f, red);
    Write(sight, folder, "L6_Sight");

    // The last arena: a dark hall with the boss's emblem, pillars in front, a ringed floor.
    Canvas hall(160, 90);
    Gradient(hall, 0, 90, Rgba{10, 8, 20, 255}, Rgba{50, 20, 40, 255});
    hall.FillDisc(80.0f, 36.0f, 22.0f, Rgba{120, 20, 30, 255});
    // The smaller disc covers the middle of the red one and leaves a ring 5 pixels wide.
    hall.FillDisc(80.0f, 36.0f, 17.0f, Rgba{20, 10, 20, 255});
    hall.Segment(66.0f, 48.0f, 80.0f, 20.0f, 3.0f, Rgba{200, 170, 60, 255});
    hall.Segment(94.0f, 48.0f, 80.0f, 20.0f, 3.0f, Rgba{200, 170, 60, 255});
    // At row 40 the slanting strokes stand at x 70 and 90, exactly where this bar ends; moving one
    // stroke means recomputing it.
    hall.Segment(70.0f, 40.0f, 90.0f, 40.0f, 3.0f, Rgba{200, 170, 60, 255});
    Write(hall, folder, "L6_ArenaBack");

    Canvas pillars(640, 200);
    for (int i = 0; i < 4; ++i)
    {
        // The space between pillars is left unpainted so that the hall and its emblem show behind
        // them.
        int const x = 30 + i * 170;
        pillars.FillRect(x, 0, x + 44, 200, Rgba{60, 55, 70, 255});
        pillars.FillRect(x + 6, 0, x + 12, 200, Rgba{85, 80, 95, 255});
        pillars.FillRect(x - 8, 170, x + 52, 200, Rgba{45, 40, 55, 255});
        pillars.FillRect(x + 14, 60, x + 30, 150, Rgba{140, 20, 30, 255}); // a banner
        pillars.FillRect(x + 18, 90, x + 26, 98, Rgba{200, 170, 60, 255});
        pillars.FillDisc(x + 60.0f, 60.0f, 6.0f, Rgba{255, 150, 50, 255}); // torches
        // The halo has twice the torch's radius and alpha 60, so the flame stays visible beneath
        // it.
        pillars.FillDisc(x + 60.0f, 60.0f, 12.0f, Rgba{255, 150, 50, 60});
    }
    Write(pillars, folder, "L6_ArenaPillars");

    Canvas ring(640, 240);
    FloorBand(ring, Rgba{55, 50, 60, 255}, Rgba{45, 40, 50, 255}, 80, 40, Rgba{30, 25, 35, 255});
    // The rings are flattened to look like circles lying on the floor: radii 220 by 90, 150 by 62
    // and 80 by 34. Even on the largest, 2000 steps are less than a pixel apart, and the 3-pixel
    // stamps make a solid line.
    for (int r = 0; r < 3; ++r)
        for (int a = 0; a < 2000; ++a)
        {
            float const t = a * 3.14159265f * 2.0f / 2000.0f;
            int const x = static_cast<int>(320 + (220 - r * 70) * std::cos(t));
            int const y = static_cast<int>(130 + (90 - r * 28) * std::sin(t));
            ring.FillRect(x - 1, y - 1, x + 2, y + 2, Rgba{170, 30, 40, 255});
        }
    Write(ring, folder, "L6_ArenaFloor");
}

// ---- level 7: the square at dawn, the city waking, a giant screen
void PaintDawn(std::string const& folder)
{
    Canvas dawn(160, 90);
    // The first gradient's bottom colour must equal the second's top colour, or a seam would show
    // at row 60. The first stops just short of it at row 59, and the second begins exactly on it.
    Gradient(dawn, 0, 60, Rgba{90, 120, 190, 255}, Rgba{250, 200, 150, 255});
    Gradient(dawn, 60, 90, Rgba{250, 200, 150, 255}, Rgba{255, 170, 110, 255});
    dawn.FillDisc(40.0f, 72.0f, 12.0f, Rgba{255, 235, 170, 255});
    Write(dawn, folder, "L7_Dawn");

    Canvas city(640, 160);
    Towers(city, 71u,
           TowerLook{{140, 120, 150, 255}, {255, 240, 200, 255}, {120, 100, 130, 255}, 40, 100, 50, 130, 9},
           160);
    city.FillRect(470, 0, 476, 160, Rgba{120, 100, 130, 255}); // the television tower
    city.FillDisc(473.0f, 40.0f, 12.0f, Rgba{120, 100, 130, 255});
    city.FillDisc(473.0f, 2.0f, 3.0f, Rgba{255, 60, 60, 255});
    Write(city, folder, "L7_City");

    // The square: a building with the giant screen, trees in tubs.
    Canvas plaza(640, 200);
    plaza.FillRect(140, 10, 500, 200, Rgba{170, 160, 150, 255});
    for (int y = 20; y < 190; y += 24)
        for (int x = 150; x < 490; x += 24)
            plaza.FillRect(x, y, x + 12, y + 14, Rgba{200, 210, 230, 255});
    // The screen is laid over the window grid and hides the windows behind it, so it has to come
    // later.
    plaza.FillRect(220, 30, 420, 140, Rgba{20, 20, 25, 255});
    plaza.FillRect(228, 38, 412, 132, Rgba{60, 90, 160, 255});
    plaza.FillDisc(320.0f, 75.0f, 22.0f, Rgba{230, 190, 160, 255}); // a face on the news
    plaza.FillRect(292, 97, 348, 132, Rgba{50, 50, 60, 255});
    // The red strip covers the lower part of the figure, from row 118 on, and the light dashes on
    // it stand for text.
    plaza.FillRect(228, 118, 412, 132, Rgba{200, 30, 30, 255});
    for (int x = 236; x < 404; x += 10)
        plaza.FillRect(x, 123, x + 6, 127, Rgba{250, 250, 250, 255});
    for (int t = 0; t < 4; ++t)
    {
        // Trees 0 and 1 stand at 30 and 90, trees 2 and 3 at 530 and 590. Their crowns, 24 in
        // radius, stay clear of the building between 140 and 500.
        int const x = t < 2 ? 30 + t * 60 : 530 + (t - 2) * 60;
        plaza.FillRect(x + 10, 120, x + 16, 180, Rgba{90, 60, 40, 255});
        plaza.FillDisc(x + 13.0f, 110.0f, 24.0f, Rgba{70, 130, 70, 255});
        // The tub is drawn last and hides the foot of the trunk.
        plaza.FillRect(x, 176, x + 26, 200, Rgba{140, 110, 90, 255});
    }
    Write(plaza, folder, "L7_Plaza");

    Canvas pavement(640, 176);
    FloorBand(pavement, Rgba{190, 180, 165, 255}, Rgba{160, 150, 138, 255}, 48, 24, Rgba{215, 205, 190, 255});
    // Each shadow is one pixel wide and moves right by one every three rows, 48 by the bottom row,
    // so the last, starting at 576, ends at 624 inside the canvas. The weight of 0.18 keeps the
    // paving joints visible underneath.
    for (int x = 0; x < 640; x += 96) // long morning shadows
        for (int y = 30; y < 176; ++y)
            pavement.Blend(x + (y - 30) / 3, y, Rgba{80, 60, 60, 255}, 0.18f);
    Write(pavement, folder, "L7_Pavement");
}
} // namespace

// Each painter creates its own canvases and writes names with its own level prefix, so the calls
// share nothing but the folder and their order does not matter.
void PaintLevels47(std::string const& folder)
{
    PaintOffices(folder);
    PaintRooftops(folder);
    PaintIncinerators(folder);
    PaintDawn(folder);
}
