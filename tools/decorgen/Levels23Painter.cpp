// The decoration pictures of levels 2 and 3, named after the type texts of their scenes. Ground bands are
// 640 x 176 and layers 640 wide, drawn at half size (the scenes scale them by 2, the skies by 8); every
// layer tiles, so nothing crosses the left or right edge unless it wraps.
//   L21_P3_IntFourgon_Arriere  the van's load space: walls with two rear windows left clear, ribbed floor
//   L22_P4_Tunnel              what passes the van: dusk, hills, a tunnel mouth, the motorway
//   L2_RoadLamps               motorway lamp posts in front of it
//   L22_P2_ToitFourgon         the van's roof (walkable top) and its side, wheels below
//   L2_PrisonSky, L2_PrisonCells, L2_PrisonGallery, L2_PrisonFloor   the cell block
//   L2_YardWall, L2_YardFence, L2_YardAsphalt                        the prison yard at night
//   L3_Sky, L3_TreesFar, L3_Hedges, L3_ParkPath                      the park
//   L3_ManorWall, L3_ManorPillars, L3_Parquet                        the manor
//   L3_HallWall, L3_HallColumns, L3_HallFloor                        the hall of chandeliers

#include "Levels23Painter.h"

#include "Canvas.h"

#include <cmath>
#include <cstdint>

using namespace imagekit;

namespace
{
// One full turn in radians. A sine taken over a whole number of these turns across 640 pixels ends
// where it began, which is what lets an outline tile.
constexpr float kTwoPi = 6.2831853f;

// Moves each channel, alpha included, from a towards b. The difference is worked out as int, so it
// may be negative, and the added 0.5 rounds before the cast cuts off the fraction: 200 towards 100
// at t = 0.25 gives 175.5, stored as 175. Keep t within 0..1, since a result outside 0..255 does
// not fit the cast.
Rgba Mix(Rgba a, Rgba b, float t)
{
    auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return Rgba{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Scales the colour towards black. The black end carries the alpha of c, so opacity stays as it
// was; a channel of 70 at factor 0.8 becomes 56. The factor has Mix's 0..1 limit, so this can't be
// used to brighten.
Rgba Dim(Rgba c, float factor)
{
    return Mix(Rgba{0, 0, 0, c.a}, c, factor);
}

// A fixed pseudo-random value in 0..range-1 for a position and a seed: the same picture every build.
int Hash(int x, int y, int seed, int range)
{
    // The unsigned casts make the overflow of these products wrap in a defined way. The arguments
    // need not be positions: several painters pass an item's index as x and a small number as y to
    // draw unrelated values for one item. Changing a constant here changes every picture that uses
    // Hash.
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(seed) * 83492791u;
    // The shifts fold the high bits into the low ones, which the remainder below depends on most.
    // The range must be above zero, as it is the divisor.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % static_cast<uint32_t>(range));
}

// Fills whole rows across the full canvas width. Row y0 gets the top colour exactly, while the
// last row stops one step short of the bottom colour: over 0..90, row 89 is mixed at 89/90. When
// y1 is not above y0 the loop doesn't run, so the division by zero is never reached.
void VerticalGradient(Canvas& canvas, int y0, int y1, Rgba top, Rgba bottom)
{
    for (int y = y0; y < y1; ++y)
        canvas.FillRect(0, y, canvas.Width(), y + 1,
                        Mix(top, bottom, static_cast<float>(y - y0) / (y1 - y0)));
}

// Speckles of a darker and a lighter shade over a rectangle: gravel, concrete, asphalt.
void Speckle(Canvas& canvas, int x0, int y0, int x1, int y1, Rgba base, int seed, int density)
{
    // Pixels that draw neither shade are left untouched, so the caller fills the area with the
    // base colour beforehand.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            // The density is a percentage of dark pixels, with half as many light ones. At density
            // 6, values 0 to 5 turn dark and 97 to 99 turn light, so about 9 pixels in 100 change.
            int const h = Hash(x, y, seed, 100);
            if (h < density)
                canvas.Set(x, y, Dim(base, 0.8f));
            else if (h > 99 - density / 2)
                canvas.Set(x, y, Mix(base, Rgba{255, 255, 255, 255}, 0.2f));
        }
}

// A window left clear in the picture so the layer behind shows, with a frame around it.
void ClearWindow(Canvas& canvas, int x0, int y0, int x1, int y1, Rgba frame)
{
    // The frame lies outside the opening, taking 4 more pixels on each side; an opening of 70..290
    // occupies 66..294 with its frame.
    canvas.FrameRect(x0 - 4, y0 - 4, x1 + 4, y1 + 4, 4, frame);
    // Clearing after the frame keeps the opening exactly x0..x1 by y0..y1. Pixels are set one by
    // one because the clear value has to replace what is there, not be laid over it.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            canvas.Set(x, y, Rgba{});
}

void DrawVanInside(std::string const& path)
{
    Canvas canvas(640, 360);
    Rgba const wall{70, 78, 92, 255};
    canvas.FillRect(0, 0, 640, 215, wall);
    canvas.FillRect(0, 0, 640, 26, Rgba{45, 50, 60, 255});      // ceiling
    canvas.FillRect(200, 8, 440, 16, Rgba{235, 240, 220, 255}); // strip light
    // The ribs run the full height of the wall, straight across the window areas; the clearing
    // that follows cuts them out again.
    for (int x = 0; x < 640; x += 32)                           // ribbed panels
        canvas.FillRect(x, 26, x + 3, 215, Dim(wall, 0.75f));
    // Has to come after the wall and ribs. Anything painted later over 70..290 or 350..570 in rows
    // 50 to 149 would block the view of the layer behind.
    ClearWindow(canvas, 70, 50, 290, 150, Rgba{30, 32, 38, 255});
    ClearWindow(canvas, 350, 50, 570, 150, Rgba{30, 32, 38, 255});
    canvas.FillRect(320, 50, 322, 150, Rgba{30, 32, 38, 255});   // the rear doors' seam
    canvas.FillRect(0, 170, 640, 176, Rgba{150, 150, 160, 255}); // tie-down rail
    for (int x = 20; x < 640; x += 60)
        canvas.FillDisc(x + 0.5f, 173.0f, 4.0f, Rgba{90, 90, 100, 255});
    // Wheel arches boxed in along the wall.
    canvas.FillRect(60, 185, 200, 215, Rgba{55, 60, 72, 255});
    canvas.FillRect(440, 185, 580, 215, Rgba{55, 60, 72, 255});
    // The ribbed floor of the load space.
    Rgba const floor{120, 124, 130, 255};
    VerticalGradient(canvas, 215, 360, Dim(floor, 0.8f), floor);
    // Every second row of ridges starts 10 pixels further right, half the 20 pixel step: 222 / 14
    // is 15, odd, so that row starts at 10, and row 236 gives 16 and starts at 0.
    for (int y = 222; y < 360; y += 14)
        for (int x = (y / 14) % 2 * 10; x < 640; x += 20)
            canvas.Segment(x + 0.5f, y + 0.5f, x + 8.5f, y + 4.5f, 1.5f,
                           Mix(floor, Rgba{220, 220, 225, 255}, 0.4f));
    canvas.FillRect(0, 215, 640, 219, Rgba{40, 42, 48, 255});
    // Painted last so that these two strips cover the ends of the ceiling, rail and floor ridges.
    // Side by side, two copies of the picture join them into one dark post 28 pixels wide.
    canvas.FillRect(0, 0, 14, 360, Rgba{35, 38, 45, 255}); // the van's ends
    canvas.FillRect(626, 0, 640, 360, Rgba{35, 38, 45, 255});
    canvas.WriteTga(path);
}

void DrawTunnelRoad(std::string const& path)
{
    Canvas canvas(640, 360);
    VerticalGradient(canvas, 0, 150, Rgba{60, 40, 100, 255}, Rgba{250, 150, 90, 255});
    // Hills whose outline repeats every 640 pixels.
    for (int x = 0; x < 640; ++x)
    {
        // The two waves make one and three full turns over the width, so column 640 would have the
        // height of column 0. The phase of 1.0 only shifts the small wave against the large one.
        float const u = static_cast<float>(x) / 640.0f;
        // The outline stays within 120 plus or minus 27, so rows 93 to 147. It must not drop below
        // row 150, where the sky gradient ends, or unpainted pixels would show between sky and
        // hill.
        int const top =
            static_cast<int>(120 + 18 * std::sin(kTwoPi * u) + 9 * std::sin(kTwoPi * 3 * u + 1.0f));
        canvas.FillRect(x, top, x + 1, 250, Rgba{60, 95, 60, 255});
    }
    // The tunnel mouth: a concrete portal with its dark bore.
    Rgba const concrete{175, 170, 160, 255};
    canvas.FillRect(190, 96, 530, 250, concrete);
    canvas.FillRect(190, 96, 530, 108, Dim(concrete, 0.8f));
    canvas.FillRect(250, 170, 470, 250, Rgba{20, 18, 22, 255});
    // The disc is as wide as the bore, 250 to 470, and gives it its rounded top. Its lower half
    // reaches down to row 280.
    canvas.FillDisc(360.0f, 170.0f, 110.0f, Rgba{20, 18, 22, 255});
    canvas.FillRect(190, 230, 250, 250, concrete); // the disc's overshoot trimmed by the walls
    canvas.FillRect(470, 230, 530, 250, concrete);
    for (int x = 268; x < 460; x += 24)
        canvas.FillDisc(x + 0.5f, 150.0f, 3.0f, Rgba{250, 210, 110, 255}); // lamps inside
    canvas.FillRect(300, 112, 420, 130, Rgba{30, 110, 60, 255});           // name board
    canvas.FrameRect(300, 112, 420, 130, 2, Rgba{240, 240, 240, 255});
    // The motorway: guard rail, lanes, dashes.
    canvas.FillRect(0, 250, 640, 360, Rgba{70, 72, 78, 255});
    canvas.FillRect(0, 250, 640, 256, Rgba{200, 200, 205, 255});
    for (int x = 0; x < 640; x += 40)
        canvas.FillRect(x, 256, x + 4, 266, Rgba{150, 150, 155, 255});
    canvas.FillRect(0, 272, 640, 275, Rgba{235, 235, 225, 255});
    // Dashes are 44 long with gaps of 36. The step of 80 divides 640, so the gap from the last
    // dash, ending at 624, to the first one of the next copy is 36 as well.
    for (int x = 20; x < 640; x += 80)
        canvas.FillRect(x, 312, x + 44, 316, Rgba{235, 235, 225, 255});
    canvas.FillRect(0, 352, 640, 355, Rgba{235, 235, 225, 255});
    canvas.WriteTga(path);
}

void DrawRoadLamps(std::string const& path)
{
    // No background is filled here, because the layer has to let the road behind it show between
    // the posts.
    Canvas canvas(640, 180);
    // The posts stand 320 apart, half the width, so the spacing stays even from one copy of the
    // picture to the next.
    for (int x : {110, 430})
    {
        canvas.FillRect(x, 20, x + 6, 180, Rgba{110, 115, 120, 255});
        canvas.Segment(x + 3.0f, 22.0f, x + 50.0f, 14.0f, 4.0f, Rgba{110, 115, 120, 255});
        canvas.FillRect(x + 40, 10, x + 64, 18, Rgba{80, 80, 85, 255});
        canvas.FillRect(x + 42, 18, x + 62, 21, Rgba{255, 230, 150, 255});
    }
    // Reflector posts along the verge.
    for (int x = 30; x < 640; x += 100)
    {
        canvas.FillRect(x, 150, x + 5, 180, Rgba{235, 235, 235, 255});
        canvas.FillRect(x, 154, x + 5, 160, Rgba{230, 120, 40, 255});
    }
    canvas.WriteTga(path);
}

void DrawVanRoof(std::string const& path)
{
    Canvas canvas(640, 180);
    Rgba const roof{205, 210, 215, 255};
    VerticalGradient(canvas, 0, 70, Dim(roof, 0.8f), roof);
    // Each rib leans from x + 10 at the back to x at the front edge. They end at row 68, where the
    // edge band painted below begins.
    for (int x = 0; x < 640; x += 40) // ribs, seen from slightly above
        canvas.Segment(x + 10.0f, 2.0f, x + 0.0f, 68.0f, 2.0f, Dim(roof, 0.85f));
    canvas.FillRect(0, 6, 640, 9, Rgba{60, 60, 66, 255}); // roof rack rails
    canvas.FillRect(0, 50, 640, 53, Rgba{60, 60, 66, 255});
    // The roof gradient stops at row 70 and the side starts at row 74; this band covers the rows
    // between them.
    canvas.FillRect(0, 68, 640, 74, Rgba{240, 240, 245, 255}); // the roof's edge
    Rgba const side{235, 235, 240, 255};
    canvas.FillRect(0, 74, 640, 156, side);
    canvas.FillRect(0, 100, 640, 112, Rgba{30, 70, 160, 255}); // livery stripe
    canvas.FillRect(0, 114, 640, 118, Rgba{210, 40, 40, 255});
    canvas.FillRect(300, 80, 302, 150, Dim(side, 0.7f));       // sliding door
    canvas.FillRect(560, 80, 640, 98, Rgba{60, 80, 100, 255}); // cab window
    canvas.FillRect(0, 150, 640, 156, Rgba{50, 50, 55, 255});
    // The wheels come after the side, so their upper parts overlap it. Below row 156 nothing else
    // is painted, which leaves the space between the wheels open to the layer behind.
    for (float x : {110.0f, 530.0f})
    {
        canvas.FillDisc(x, 160.0f, 24.0f, Rgba{25, 25, 28, 255});
        canvas.FillDisc(x, 160.0f, 10.0f, Rgba{160, 160, 165, 255});
    }
    canvas.WriteTga(path);
}

void DrawNightSky(std::string const& path)
{
    Canvas canvas(160, 90);
    VerticalGradient(canvas, 0, 90, Rgba{10, 12, 30, 255}, Rgba{45, 50, 75, 255});
    // The second argument separates the two draws, so a star's column and row are unrelated. Rows
    // stay below 60, keeping stars out of the bottom third, and two stars may share a pixel. The
    // moon is drawn afterwards and hides any star behind it.
    for (int i = 0; i < 40; ++i)
        canvas.Set(Hash(i, 1, 5, 160), Hash(i, 2, 5, 60), Rgba{230, 230, 240, 255});
    canvas.FillDisc(130.0f, 15.0f, 6.0f, Rgba{240, 240, 220, 255});
    canvas.WriteTga(path);
}

// A row of cells: doors of bars with a dim light inside. Heavy rows are the ground floor.
void DrawCellRow(Canvas& canvas, int top, int bottom, int cell, bool heavy)
{
    // The cell width should divide 640 so that the row repeats without a cut cell: 80 gives eight
    // cells and 160 gives four. The door takes the middle half, so a cell of 80 at x = 0 has its
    // door from 20 to 60. Leave 14 rows free above top for the lamp.
    for (int x = 0; x < 640; x += cell)
    {
        int const door0 = x + cell / 4;
        int const door1 = x + cell * 3 / 4;
        canvas.FillRect(door0, top, door1, bottom, Rgba{70, 62, 45, 255});
        canvas.FillRect(door0, top + (bottom - top) / 2, door1, bottom, Rgba{95, 85, 60, 255});
        // The heavy flag changes only the bar spacing; bars are 2 pixels wide either way. A door
        // of 40 gets 8 bars at a step of 5, and one of 80 gets 12 at a step of 7.
        for (int b = door0; b < door1; b += heavy ? 7 : 5)
            canvas.FillRect(b, top, b + 2, bottom, Rgba{40, 42, 46, 255});
        // Drawn after the bars so that it covers a last bar that runs past the door's edge. It
        // grows by 3 pixels on the sides and top but not downwards, so the row never paints below
        // bottom.
        canvas.FrameRect(door0 - 3, top - 3, door1 + 3, bottom, 3, Rgba{55, 58, 62, 255});
        canvas.FillRect(x + cell / 2 - 6, top - 14, x + cell / 2 + 6, top - 6, Rgba{220, 200, 60, 255});
    }
}

void DrawPrisonCells(std::string const& path)
{
    Canvas canvas(640, 160);
    canvas.FillRect(0, 0, 640, 160, Rgba{110, 125, 115, 255});
    canvas.FillRect(0, 0, 640, 12, Rgba{70, 80, 75, 255});
    DrawCellRow(canvas, 40, 120, 80, false);
    // The walkway and railing come after the cells because they stand in front: the railing
    // crosses the doors from row 98 to their foot at row 120.
    canvas.FillRect(0, 120, 640, 128, Rgba{60, 65, 70, 255}); // the upper walkway
    for (int x = 0; x < 640; x += 16)
        canvas.FillRect(x, 100, x + 2, 120, Rgba{60, 65, 70, 255});
    canvas.FillRect(0, 98, 640, 101, Rgba{60, 65, 70, 255});
    canvas.WriteTga(path);
}

void DrawPrisonGallery(std::string const& path)
{
    Canvas canvas(640, 200);
    // The gallery railing in front of the upper tier, open above and between the balusters.
    canvas.FillRect(0, 52, 640, 58, Rgba{150, 40, 35, 255});
    for (int x = 0; x < 640; x += 20)
        canvas.FillRect(x, 58, x + 3, 74, Rgba{150, 40, 35, 255});
    canvas.FillRect(0, 74, 640, 84, Rgba{80, 85, 90, 255});
    canvas.FillRect(0, 84, 640, 200, Rgba{150, 160, 150, 255});
    // The row ends at 194, exactly where the warning stripes start, so move both together.
    DrawCellRow(canvas, 110, 194, 160, true);
    for (int x = 0; x < 640; x += 40) // warning stripes along the foot of the wall
        canvas.FillRect(x, 194, x + 20, 200, Rgba{230, 190, 30, 255});
    // Painted over the first row of the stripes, so it runs unbroken along the foot of the wall.
    canvas.FillRect(0, 194, 640, 195, Rgba{40, 40, 40, 255});
    canvas.WriteTga(path);
}

void DrawPrisonFloor(std::string const& path)
{
    Canvas canvas(640, 176);
    Rgba const concrete{150, 150, 145, 255};
    canvas.FillRect(0, 0, 640, 176, concrete);
    // Speckled before the joints, line and drain are drawn, which keeps those free of specks.
    Speckle(canvas, 0, 0, 640, 176, concrete, 3, 6);
    for (int y = 0; y < 176; y += 44)
        canvas.FillRect(0, y, 640, y + 1, Dim(concrete, 0.75f));
    for (int x = 0; x < 640; x += 64)
        canvas.FillRect(x, 0, x + 1, 176, Dim(concrete, 0.75f));
    canvas.FillRect(0, 20, 640, 25, Rgba{230, 200, 40, 255});   // do-not-cross line
    canvas.FillRect(300, 110, 340, 124, Rgba{60, 60, 62, 255}); // drain
    for (int x = 302; x < 340; x += 5)
        canvas.FillRect(x, 110, x + 2, 124, Rgba{120, 120, 122, 255});
    canvas.WriteTga(path);
}

void DrawYardWall(std::string const& path)
{
    Canvas canvas(640, 160);
    // A searchlight beam first, so the tower stands in front of it.
    for (int y = 10; y < 160; ++y)
    {
        // The beam starts 20 pixels wide at row 10 and gains 0.6 on each side per row, while the
        // blend below also shifts it right by half a pixel per row. At row 69 it covers about 323
        // to 413.
        float const spread = (y - 10) * 0.6f;
        for (int x = static_cast<int>(330 - spread); x < static_cast<int>(350 + spread); ++x)
            canvas.Blend(x + (y - 10) / 2, y, Rgba{255, 250, 200, 255}, 0.18f);
    }
    Rgba const wall{95, 95, 105, 255};
    // Opaque across the full width from row 70, so it hides the lower part of the beam and only
    // rows 10 to 69 of it remain visible.
    canvas.FillRect(0, 70, 640, 160, wall);
    for (int y = 78; y < 160; y += 14)
        canvas.FillRect(0, y, 640, y + 1, Dim(wall, 0.8f));
    for (int x = 0; x < 640; x += 8) // barbed wire along the top
        canvas.Segment(x + 0.0f, 64.0f, x + 4.0f, 58.0f, 1.2f, Rgba{170, 170, 180, 255});
    canvas.FillRect(0, 66, 640, 70, Rgba{60, 60, 66, 255});
    // The watchtower.
    canvas.FillRect(312, 20, 368, 160, Rgba{80, 80, 90, 255});
    canvas.FillRect(300, 8, 380, 36, Rgba{60, 60, 70, 255});
    canvas.FillRect(306, 16, 374, 28, Rgba{240, 220, 120, 255});
    canvas.FillRect(296, 2, 384, 8, Rgba{45, 45, 55, 255});
    canvas.WriteTga(path);
}

void DrawYardFence(std::string const& path)
{
    Canvas canvas(640, 200);
    Rgba const wire{170, 175, 185, 255};
    // A pixel belongs to the mesh when it lies on either diagonal: 20, 78 adds up to 98, a
    // multiple of 14, and 80, 80 has a difference of 0. Adding 1400, itself a multiple of 14,
    // keeps the difference positive without moving the pattern. One test for both means a crossing
    // is blended once and is no brighter than the rest.
    for (int y = 70; y < 200; ++y)
        for (int x = 0; x < 640; ++x)
            if ((x + y) % 14 == 0 || (x - y + 1400) % 14 == 0)
                canvas.Blend(x, y, wire, 0.6f);
    canvas.FillRect(0, 68, 640, 72, wire);
    for (int x = 0; x < 640; x += 160)
        canvas.FillRect(x, 60, x + 6, 200, Rgba{120, 125, 135, 255});
    for (int x = 0; x < 640; x += 12) // razor wire coil
        canvas.FillDisc(x + 6.0f, 60.0f, 5.0f, Rgba{150, 155, 165, 140});
    // A floodlight pole.
    canvas.FillRect(500, 0, 506, 200, Rgba{90, 90, 95, 255});
    canvas.FillRect(480, 0, 526, 10, Rgba{60, 60, 65, 255});
    canvas.FillRect(482, 10, 524, 14, Rgba{255, 245, 190, 255});
    canvas.WriteTga(path);
}

void DrawYardAsphalt(std::string const& path)
{
    Canvas canvas(640, 176);
    Rgba const asphalt{55, 58, 62, 255};
    canvas.FillRect(0, 0, 640, 176, asphalt);
    // Starts at row 10 because the kerb takes the rows above it.
    Speckle(canvas, 0, 10, 640, 176, asphalt, 9, 10);
    canvas.FillRect(0, 0, 640, 10, Rgba{150, 150, 145, 255}); // kerb along the fence
    for (int x = 0; x < 640; x += 160)                        // painted bays of the exercise yard
        canvas.Segment(x + 20.0f, 30.0f, x + 0.0f, 176.0f, 2.5f, Rgba{220, 220, 210, 255});
    canvas.FillRect(0, 90, 640, 93, Rgba{220, 220, 210, 255});
    canvas.WriteTga(path);
}

void DrawDaySky(std::string const& path)
{
    Canvas canvas(160, 90);
    VerticalGradient(canvas, 0, 90, Rgba{70, 140, 230, 255}, Rgba{200, 230, 250, 255});
    // Each cloud is four overlapping discs 5 pixels apart, every second one 3 lower. The x / 20
    // term sets the clouds at different heights, with bases at 19, 21.5 and 24. They span 15 to
    // 140, so none touches an edge.
    for (float x : {20.0f, 70.0f, 120.0f})
        for (int puff = 0; puff < 4; ++puff)
            canvas.FillDisc(x + puff * 5.0f, 18.0f + (puff % 2) * 3.0f + x / 20.0f, 5.0f,
                            Rgba{250, 250, 255, 255});
    canvas.WriteTga(path);
}

void DrawTreesFar(std::string const& path)
{
    Canvas canvas(640, 160);
    // One tree per 20 pixel slot, moved right by 0 to 11, which avoids both large gaps and a
    // regular row. The numbers 0, 1 and 2 passed to Hash give offset, height and leaf shade
    // independent values.
    for (int i = 0; i < 32; ++i)
    {
        float const x = i * 20.0f + Hash(i, 0, 21, 12);
        float const top = 60.0f + Hash(i, 1, 21, 40);
        Rgba const leaf = Mix(Rgba{70, 130, 90, 255}, Rgba{110, 160, 120, 255}, Hash(i, 2, 21, 100) / 100.0f);
        canvas.FillRect(static_cast<int>(x) - 2, static_cast<int>(top) + 10, static_cast<int>(x) + 2, 160,
                        Rgba{90, 75, 60, 255});
        // A crown centred at 631 reaches 649, so the copy shifted by -640 paints the missing strip
        // at the left edge. The crown comes after the trunk and covers its top.
        for (float dx : {-640.0f, 0.0f, 640.0f}) // wrap the crowns over the edges
            canvas.FillDisc(x + dx, top + 12.0f, 18.0f, leaf);
    }
    // Covers the feet of the trunks. The lowest crown ends at about row 129, so the grass cuts
    // none of them.
    canvas.FillRect(0, 140, 640, 160, Rgba{100, 160, 90, 255});
    canvas.WriteTga(path);
}

void DrawHedges(std::string const& path)
{
    Canvas canvas(640, 200);
    Rgba const hedge{50, 120, 55, 255};
    canvas.FillRect(0, 130, 640, 200, hedge);
    canvas.FillRect(0, 130, 640, 134, Mix(hedge, Rgba{180, 230, 150, 255}, 0.3f));
    Speckle(canvas, 0, 134, 640, 200, hedge, 13, 12);
    // Balls at 80 and 400 and lamps at 240 and 560 alternate every 160 pixels, also across the
    // seam between copies. The balls reach row 134 and so sink slightly into the hedge, which
    // starts at 130.
    for (float x : {80.0f, 400.0f}) // topiary balls on the hedge
    {
        canvas.FillDisc(x, 110.0f, 24.0f, Dim(hedge, 0.9f));
        canvas.FillRect(static_cast<int>(x) - 3, 130, static_cast<int>(x) + 3, 134, Rgba{90, 70, 50, 255});
    }
    for (int x : {240, 560}) // park lamps
    {
        canvas.FillRect(x, 40, x + 5, 200, Rgba{30, 35, 30, 255});
        canvas.FillDisc(x + 2.5f, 36.0f, 9.0f, Rgba{250, 250, 235, 255});
        canvas.FillRect(x - 4, 44, x + 9, 48, Rgba{30, 35, 30, 255});
    }
    canvas.WriteTga(path);
}

void DrawParkPath(std::string const& path)
{
    Canvas canvas(640, 176);
    Rgba const grass{90, 160, 70, 255};
    Rgba const gravel{205, 190, 150, 255};
    canvas.FillRect(0, 0, 640, 176, gravel);
    // The specks cover the whole path up to both lawns; the edging stones are painted later over
    // the border rows.
    Speckle(canvas, 0, 14, 640, 150, gravel, 17, 14);
    canvas.FillRect(0, 0, 640, 14, grass);
    canvas.FillRect(0, 14, 640, 17, Rgba{160, 150, 130, 255}); // edging stones
    canvas.FillRect(0, 150, 640, 176, grass);
    canvas.FillRect(0, 148, 640, 151, Rgba{160, 150, 130, 255});
    Rgba const flowers[] = {{230, 60, 70, 255}, {250, 210, 60, 255}, {240, 240, 250, 255}};
    // The step of 10.7 puts the last flower at 634.3, so with a radius of 1.8 all stay inside the
    // width. Their centres lie in rows 158 to 171, clear of the edging stones and the bottom edge.
    for (int i = 0; i < 60; ++i)
        canvas.FillDisc(i * 10.7f + 3.0f, 158.0f + Hash(i, 3, 17, 14), 1.8f, flowers[i % 3]);
    canvas.WriteTga(path);
}

void DrawManorWall(std::string const& path)
{
    Canvas canvas(640, 220);
    Rgba const paper{120, 30, 45, 255};
    canvas.FillRect(0, 0, 640, 220, paper);
    // Every second row is shifted by 10, half the step, to give the diamond layout: row 24 starts
    // at 10 and row 40 at 0. The windows, portraits and wainscot are painted over the pattern.
    for (int y = 24; y < 170; y += 16) // damask diamonds
        for (int x = (y / 16) % 2 * 10; x < 640; x += 20)
            canvas.FillDisc(x + 0.5f, y + 0.5f, 2.5f, Mix(paper, Rgba{220, 170, 90, 255}, 0.35f));
    canvas.FillRect(0, 0, 640, 16, Rgba{230, 220, 200, 255}); // moulding
    canvas.FillRect(0, 16, 640, 20, Rgba{190, 150, 70, 255});
    // Two tall windows on the night garden, with their curtains.
    for (int x : {60, 380})
    {
        canvas.FillRect(x, 40, x + 80, 160, Rgba{30, 45, 80, 255});
        canvas.FillRect(x + 38, 40, x + 42, 160, Rgba{220, 210, 190, 255});
        canvas.FillRect(x, 98, x + 80, 102, Rgba{220, 210, 190, 255});
        canvas.FillDisc(x + 20.0f, 60.0f, 2.0f, Rgba{240, 240, 220, 255});
        canvas.FrameRect(x - 4, 36, x + 84, 164, 4, Rgba{230, 220, 200, 255});
        // The curtains come after the frame and cover the outer 2 pixels of its sides, so they
        // appear to hang in front of it.
        canvas.FillRect(x - 18, 30, x - 2, 168, Rgba{40, 90, 60, 255});
        canvas.FillRect(x + 82, 30, x + 98, 168, Rgba{40, 90, 60, 255});
    }
    // Portraits in gilt frames.
    for (int x : {220, 530})
    {
        canvas.FillRect(x, 56, x + 70, 136, Rgba{200, 160, 60, 255});
        canvas.FillRect(x + 6, 62, x + 64, 130, Rgba{60, 50, 40, 255});
        canvas.FillDisc(x + 35.0f, 86.0f, 12.0f, Rgba{220, 180, 150, 255});
        canvas.FillRect(x + 18, 100, x + 52, 130, Rgba{30, 30, 60, 255});
    }
    Rgba const wood{100, 60, 35, 255};
    canvas.FillRect(0, 170, 640, 220, wood); // wainscot
    for (int x = 0; x < 640; x += 80)
        canvas.FrameRect(x + 8, 178, x + 72, 214, 2, Dim(wood, 0.7f));
    canvas.FillRect(0, 168, 640, 172, Rgba{190, 150, 70, 255});
    canvas.WriteTga(path);
}

// A chandelier of two tiers of curved arms, candles and crystal drops, hanging from the top edge.
void DrawChandelierShape(Canvas& canvas, float x, float y, float size, Rgba gold)
{
    Rgba const candle{250, 245, 230, 255};
    Rgba const flame{255, 220, 120, 255};
    Rgba const glow{255, 230, 150, 70};
    Rgba const crystal{200, 230, 255, 255};
    // The chain runs from row 0, so y has to be larger than 0.45 times size; at y = 70 and size 44
    // it ends near row 50. Everything else scales with size around x, y.
    canvas.Segment(x, 0.0f, x, y - size * 0.45f, 2.0f, gold);
    canvas.FillDisc(x, y - size * 0.45f, size * 0.1f, gold);
    canvas.Segment(x, y - size * 0.45f, x, y + size * 0.55f, size * 0.1f, gold);
    // The lower tier hangs 0.35 of size further down and is 0.55 as wide. At size 44 the upper
    // tips lie 22 and 44 from the stem, the lower ones 12.1 and 24.2. Each tier has four arms, two
    // lengths on each side.
    for (int tier = 0; tier < 2; ++tier)
    {
        float const ty = y + tier * size * 0.35f;
        float const width = size * (1.0f - tier * 0.45f);
        for (float side : {-1.0f, 1.0f})
            for (float reach : {0.5f, 1.0f})
            {
                float const tip = x + side * width * reach;
                float const bend = x + side * width * reach * 0.5f;
                // An arm is two straight pieces, sagging to a bend halfway out and rising back to
                // the tip at the height where it started.
                canvas.Segment(x, ty, bend, ty + size * 0.18f, 2.5f, gold);
                canvas.Segment(bend, ty + size * 0.18f, tip, ty, 2.5f, gold);
                // The translucent glow goes down before the candle and flame, so it doesn't tint
                // them.
                canvas.FillDisc(tip, ty - size * 0.2f, size * 0.14f, glow);
                canvas.Segment(tip, ty, tip, ty - size * 0.14f, 2.5f, candle);
                // The extra pixel of radius keeps small details visible on small chandeliers: at
                // size 30 the flame has a radius of 2.2 where scaling alone would give 1.2.
                canvas.FillDisc(tip, ty - size * 0.19f, size * 0.04f + 1.0f, flame);
                canvas.FillDisc(bend, ty + size * 0.26f, size * 0.035f + 1.0f, crystal);
            }
    }
    canvas.FillDisc(x, y + size * 0.62f, size * 0.07f + 1.0f, crystal);
}

// Columns that frame the view, clear between them. Banners and great chandeliers hang in the hall.
void DrawColumns(std::string const& path, Rgba stone, Rgba trim, bool hall, bool plants)
{
    Canvas canvas(640, 240);
    // Two columns half a width apart, so they stay evenly spaced when the picture repeats. The
    // hall and plants flags add their decoration independently of each other, and trim also serves
    // as the metal colour of the chandeliers.
    for (int x : {0, 320})
    {
        canvas.FillRect(x, 0, x + 44, 240, stone);
        for (int f = x + 6; f < x + 40; f += 9) // flutes
            canvas.FillRect(f, 24, f + 2, 216, Dim(stone, 0.85f));
        canvas.FillRect(x - 6, 0, x + 50, 24, trim);
        canvas.FillRect(x - 6, 216, x + 50, 240, trim);
        if (hall)
        {
            canvas.FillRect(x + 50, 24, x + 86, 130, Rgba{170, 20, 30, 255});
            canvas.FillDisc(x + 68.0f, 70.0f, 10.0f, Rgba{230, 190, 70, 255});
            // Three tabs, 6 wide with gaps of 6, give the banner its notched lower edge.
            for (int t = 0; t < 36; t += 12)
                canvas.FillRect(x + 50 + t, 130, x + 56 + t, 138, Rgba{170, 20, 30, 255});
        }
    }
    // The left column's capital and base overhang the left edge: their overhang closes the right edge.
    canvas.FillRect(634, 0, 640, 24, trim);
    canvas.FillRect(634, 216, 640, 240, trim);
    if (hall)
        for (float x : {200.0f, 520.0f})
            DrawChandelierShape(canvas, x, 70.0f, 44.0f, trim);
    if (plants)
        for (int x : {170, 490})
        {
            canvas.FillRect(x, 206, x + 30, 240, Rgba{170, 90, 50, 255});
            for (int leaf = 0; leaf < 5; ++leaf)
                canvas.FillDisc(x + 3.0f + leaf * 6.0f, 196.0f - (leaf % 2) * 10.0f, 9.0f,
                                Rgba{50, 120, 60, 255});
        }
    canvas.WriteTga(path);
}

void DrawParquet(std::string const& path)
{
    Canvas canvas(640, 176);
    Rgba const oak{165, 115, 65, 255};
    for (int y = 0; y < 176; y += 11)
        for (int x = (y / 11) % 2 * 24; x < 640 + 48; x += 48)
        {
            Rgba const plank = Mix(oak, Dim(oak, 0.8f), Hash(x, y, 31, 100) / 100.0f);
            canvas.FillRect(x - 48, y, x, y + 11, plank);
            canvas.FillRect(x - 48, y, x - 47, y + 11, Dim(oak, 0.6f));
        }
    // The long carpet runner.
    canvas.FillRect(0, 60, 640, 120, Rgba{140, 20, 30, 255});
    canvas.FillRect(0, 60, 640, 64, Rgba{210, 170, 70, 255});
    canvas.FillRect(0, 116, 640, 120, Rgba{210, 170, 70, 255});
    for (int x = 0; x < 640; x += 32)
        canvas.FillDisc(x + 16.0f, 90.0f, 5.0f, Rgba{180, 50, 50, 255});
    canvas.WriteTga(path);
}

void DrawHallWall(std::string const& path)
{
    Canvas canvas(640, 220);
    Rgba const marble{225, 215, 195, 255};
    canvas.FillRect(0, 0, 640, 220, marble);
    // The veins run at any angle across the whole wall, so they are drawn first and the windows,
    // curtains and skirting cover them where they meet.
    for (int i = 0; i < 14; ++i) // veins
        canvas.Segment(Hash(i, 0, 41, 640) + 0.0f, Hash(i, 1, 41, 200) + 0.0f, Hash(i, 2, 41, 640) + 0.0f,
                       Hash(i, 3, 41, 200) + 0.0f, 0.8f, Dim(marble, 0.92f));
    // Tall arched windows with red curtains.
    for (int x : {40, 200, 360, 520})
    {
        canvas.FillRect(x, 70, x + 80, 190, Rgba{25, 35, 75, 255});
        // The disc is as wide as the window and centred on its top edge, so only its upper half
        // shows beyond the rectangle, as the arch.
        canvas.FillDisc(x + 40.0f, 70.0f, 40.0f, Rgba{25, 35, 75, 255});
        canvas.FillRect(x + 38, 40, x + 42, 190, Rgba{200, 170, 80, 255});
        canvas.FillRect(x - 6, 40, x + 10, 196, Rgba{160, 20, 30, 255});
        canvas.FillRect(x + 70, 40, x + 86, 196, Rgba{160, 20, 30, 255});
    }
    Rgba const gold{215, 175, 60, 255};
    canvas.FillRect(0, 0, 640, 10, gold);
    canvas.FillRect(0, 196, 640, 220, Dim(marble, 0.8f));
    // Covers the joint with the skirting and the lowest rows of the curtains, which reach down to
    // 196.
    canvas.FillRect(0, 194, 640, 198, gold);
    // Chandeliers hang all along the hall.
    for (float x : {160.0f, 320.0f, 480.0f, 640.0f, 0.0f})
        DrawChandelierShape(canvas, x, 62.0f, 30.0f, gold);
    canvas.WriteTga(path);
}

void DrawHallFloor(std::string const& path)
{
    Canvas canvas(640, 176);
    for (int y = 0; y < 176; y += 22)
        for (int x = 0; x < 640; x += 40)
        {
            // The width holds 16 tiles, an even number, so the last column and the first one of
            // the next copy differ in colour. An odd number would put two equal tiles side by
            // side.
            bool const dark = ((x / 40) + (y / 22)) % 2 != 0;
            canvas.FillRect(x, y, x + 40, y + 22, dark ? Rgba{40, 40, 45, 255} : Rgba{235, 232, 225, 255});
        }
    // The carpet covers rows 66 to 110, exactly the fourth and fifth rows of tiles, so no tile is
    // cut along its length.
    canvas.FillRect(0, 66, 640, 110, Rgba{150, 15, 25, 255});
    canvas.FillRect(0, 66, 640, 70, Rgba{215, 175, 60, 255});
    canvas.FillRect(0, 106, 640, 110, Rgba{215, 175, 60, 255});
    canvas.WriteTga(path);
}
} // namespace

// Paints every picture of the set into the folder, which is passed without a trailing slash. The
// painters share no state and each writes its own file, so their order is free. The file names are
// what the scenes look for, so renaming one here means changing its scene too.
void DrawLevels23Decorations(std::string const& folder)
{
    DrawVanInside(folder + "/L21_P3_IntFourgon_Arriere.tga");
    DrawTunnelRoad(folder + "/L22_P4_Tunnel.tga");
    DrawRoadLamps(folder + "/L2_RoadLamps.tga");
    DrawVanRoof(folder + "/L22_P2_ToitFourgon.tga");
    DrawNightSky(folder + "/L2_PrisonSky.tga");
    DrawPrisonCells(folder + "/L2_PrisonCells.tga");
    DrawPrisonGallery(folder + "/L2_PrisonGallery.tga");
    DrawPrisonFloor(folder + "/L2_PrisonFloor.tga");
    DrawYardWall(folder + "/L2_YardWall.tga");
    DrawYardFence(folder + "/L2_YardFence.tga");
    DrawYardAsphalt(folder + "/L2_YardAsphalt.tga");
    DrawDaySky(folder + "/L3_Sky.tga");
    DrawTreesFar(folder + "/L3_TreesFar.tga");
    DrawHedges(folder + "/L3_Hedges.tga");
    DrawParkPath(folder + "/L3_ParkPath.tga");
    DrawManorWall(folder + "/L3_ManorWall.tga");
    // The same painter serves both column layers: pale stone with potted plants here, and gold
    // trim with banners and chandeliers for the hall.
    DrawColumns(folder + "/L3_ManorPillars.tga", Rgba{240, 238, 232, 255}, Rgba{200, 195, 185, 255}, false,
                true);
    DrawParquet(folder + "/L3_Parquet.tga");
    DrawHallWall(folder + "/L3_HallWall.tga");
    DrawColumns(folder + "/L3_HallColumns.tga", Rgba{235, 225, 205, 255}, Rgba{215, 175, 60, 255}, true,
                false);
    DrawHallFloor(folder + "/L3_HallFloor.tga");
}
