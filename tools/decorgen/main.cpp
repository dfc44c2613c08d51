// Draws the decoration pictures of the first level's scenes, one TGA each, named after the type text
// that the scene files give the decorations (a decoration plays the animation of its type, which with
// no entry in Animations.xml is the still image of that name):
//   L1_Sky          sky gradient, stretched over the whole view
//   L1_FacadesFar   a row of distant buildings, pale and small-windowed
//   L1_FacadesNear  a row of near buildings with windows, doors and shop fronts
//   L1_Street       pavement with slabs, kerb, and the road with its centre line
//   L1_Pit          an open roadworks trench with a concrete rim and a striped barrier behind it
// Pictures are drawn at half size; the scenes scale them by 2 (the sky by 8).
//
// decorgen --out FOLDER

#include "ArenaPainter.h"
#include "Canvas.h"
#include "Levels47Painter.h"
#include "Levels23Painter.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

using namespace imagekit;

namespace
{
// A small fixed sequence, so every build draws the same pictures.
class Sequence
{
public:
    explicit Sequence(uint32_t seed) : m_State(seed) {}
    int Next(int low, int high)
    {
        m_State = m_State * 1664525u + 1013904223u;
        return low + static_cast<int>((m_State >> 8) % static_cast<uint32_t>(high - low + 1));
    }

private:
    uint32_t m_State;
};

Rgba Shade(Rgba c, float factor)
{
    auto channel = [factor](uint8_t v) {
        float const scaled = v * factor;
        return static_cast<uint8_t>(scaled > 255.0f ? 255.0f : scaled);
    };
    return Rgba{channel(c.r), channel(c.g), channel(c.b), c.a};
}

void DrawSky(std::string const& path)
{
    Canvas canvas(160, 90);
    Rgba const top{40, 70, 140, 255};
    Rgba const bottom{240, 190, 140, 255};
    for (int y = 0; y < canvas.Height(); ++y)
    {
        float const t = static_cast<float>(y) / (canvas.Height() - 1);
        Rgba const c{static_cast<uint8_t>(top.r + (bottom.r - top.r) * t),
                     static_cast<uint8_t>(top.g + (bottom.g - top.g) * t),
                     static_cast<uint8_t>(top.b + (bottom.b - top.b) * t), 255};
        canvas.FillRect(0, y, canvas.Width(), y + 1, c);
    }
    canvas.WriteTga(path);
}

// A row of buildings standing on the bottom edge; near rows get doors and shop fronts.
void DrawFacades(std::string const& path, int width, int height, bool near, uint32_t seed)
{
    Canvas canvas(width, height);
    Sequence random(seed);
    Rgba const farColors[] = {{150, 165, 190, 255}, {135, 150, 175, 255}, {165, 170, 185, 255}};
    Rgba const nearColors[] = {{160, 80, 60, 255}, {200, 160, 90, 255}, {120, 120, 130, 255}, {175, 110, 80, 255}};
    Rgba const glass = near ? Rgba{250, 225, 140, 255} : Rgba{210, 220, 235, 255};
    Rgba const dark{45, 40, 50, 255};
    int x = 0;
    int index = 0;
    while (x < width)
    {
        int const w = near ? random.Next(90, 150) : random.Next(60, 110);
        int const right = x + w > width ? width : x + w;
        // Near rows stay low enough to show the sky and the far row above them.
        int const h = near ? random.Next(height * 6 / 10, height * 85 / 100) : random.Next(height / 2, height - 4);
        int const top = height - h;
        Rgba const wall = near ? nearColors[index % 4] : farColors[index % 3];
        canvas.FillRect(x, top, right, height, wall);
        canvas.FillRect(x, top, right, top + 4, Shade(wall, 0.7f)); // roof edge
        canvas.FrameRect(x, top, right, height, 1, Shade(wall, 0.6f));
        int const cell = near ? 22 : 12;
        int const window = near ? 10 : 5;
        int const groundFloor = near ? 40 : 0;
        for (int wy = top + 10; wy + window + 4 < height - groundFloor; wy += cell)
            for (int wx = x + 8; wx + window + 2 < right; wx += cell)
            {
                bool const lit = random.Next(0, 3) != 0;
                canvas.FillRect(wx, wy, wx + window, wy + window + (near ? 4 : 2), lit ? glass : Shade(glass, 0.45f));
                if (near)
                    canvas.FrameRect(wx - 1, wy - 1, wx + window + 1, wy + window + 5, 1, Shade(wall, 0.5f));
            }
        if (near)
        {
            // A door, and a shop window with an awning on every other building.
            int const doorX = x + w / 2 - 9;
            canvas.FillRect(doorX, height - 32, doorX + 18, height, dark);
            canvas.FrameRect(doorX - 2, height - 34, doorX + 20, height, 2, Shade(wall, 0.5f));
            canvas.FillDisc(doorX + 14.0f, height - 16.0f, 1.5f, Rgba{220, 200, 80, 255});
            if (index % 2 == 0 && doorX - x > 30)
            {
                canvas.FillRect(x + 6, height - 30, doorX - 6, height - 6, Rgba{150, 200, 220, 255});
                Rgba const stripes[] = {{200, 40, 40, 255}, {240, 240, 240, 255}};
                for (int sx = x + 4, s = 0; sx < doorX - 4; sx += 6, ++s)
                    canvas.FillRect(sx, height - 38, sx + 6 > doorX - 4 ? doorX - 4 : sx + 6, height - 31,
                                    stripes[s % 2]);
            }
        }
        x = right + (near ? 0 : random.Next(0, 6));
        ++index;
    }
    canvas.WriteTga(path);
}

void DrawStreet(std::string const& path)
{
    Canvas canvas(640, 176);
    int const kerb = 104; // pavement above, road below
    canvas.FillRect(0, 0, 640, kerb, Rgba{170, 168, 160, 255});
    for (int y = 0; y < kerb; y += 26)
        canvas.FillRect(0, y, 640, y + 1, Rgba{140, 138, 132, 255});
    for (int row = 0; row * 26 < kerb; ++row)
        for (int x = (row % 2) * 20; x < 640; x += 40)
            canvas.FillRect(x, row * 26, x + 1, row * 26 + 26 > kerb ? kerb : row * 26 + 26, Rgba{140, 138, 132, 255});
    canvas.FillRect(0, kerb, 640, kerb + 8, Rgba{205, 200, 190, 255});
    canvas.FillRect(0, kerb + 8, 640, kerb + 10, Rgba{90, 90, 90, 255});
    canvas.FillRect(0, kerb + 10, 640, 176, Rgba{60, 62, 68, 255});
    for (int x = 10; x < 640; x += 80)
        canvas.FillRect(x, 150, x + 44, 155, Rgba{235, 235, 225, 255});
    canvas.WriteTga(path);
}
// The trench's opening is 130 x 45 (260 x 90 in the scene, the size of the street's fall zone); its centre
// lies 10 below the picture's, so a scene places the picture 20 above the zone's centre.
void DrawPit(std::string const& path)
{
    int const width = 150;
    int const height = 77; // two clear rows below the rim, or the filtered edge wraps onto the top
    Canvas canvas(width, height);
    canvas.FillRect(0, 0, width, height, Rgba{0, 0, 0, 0});
    int const left = 10, right = 140, top = 26, bottom = 71;
    // The broken asphalt and concrete rim around the opening.
    canvas.FillRect(left - 5, top - 4, right + 5, bottom + 4, Rgba{120, 116, 108, 255});
    canvas.FrameRect(left - 5, top - 4, right + 5, bottom + 4, 1, Rgba{80, 78, 74, 255});
    canvas.FillRect(left - 2, top - 2, right + 2, bottom + 2, Rgba{185, 180, 168, 255});
    // The far wall lit from above, then darkness.
    int const wall = top + 14;
    for (int y = top; y < wall; ++y)
    {
        float const t = static_cast<float>(y - top) / (wall - top);
        canvas.FillRect(left, y, right, y + 1, Shade(Rgba{110, 85, 60, 255}, 1.0f - 0.75f * t));
    }
    for (int x = left + 6; x < right; x += 14)
        canvas.FillRect(x, top + 2, x + 1, wall - 2, Rgba{60, 45, 35, 255});
    canvas.FillRect(left, wall, right, bottom, Rgba{12, 10, 12, 255});
    canvas.FillRect(left, bottom - 3, right, bottom, Rgba{4, 4, 6, 255});
    // A barrier of red and white planks on two posts along the back edge.
    Rgba const post{70, 70, 75, 255};
    for (int x : {left + 4, right - 7})
        canvas.FillRect(x, 2, x + 3, top - 2, post);
    Rgba const stripes[] = {{210, 40, 35, 255}, {245, 245, 240, 255}};
    for (int x = left, s = 0; x < right; x += 8, ++s)
    {
        canvas.FillRect(x, 5, x + 8 > right ? right : x + 8, 11, stripes[s % 2]);
        canvas.FillRect(x, 15, x + 8 > right ? right : x + 8, 19, stripes[(s + 1) % 2]);
    }
    canvas.FillDisc(left + 5.5f, 3.0f, 2.5f, Rgba{255, 170, 30, 255});
    canvas.FillDisc(right - 5.5f, 3.0f, 2.5f, Rgba{255, 170, 30, 255});
    canvas.WriteTga(path);
}
} // namespace

int main(int argc, char** argv)
{
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--out")
            out = argv[i + 1];
    if (out.empty())
    {
        std::fprintf(stderr, "usage: decorgen --out FOLDER\n");
        return 2;
    }
    try
    {
        DrawSky(out + "/L1_Sky.tga");
        DrawFacades(out + "/L1_FacadesFar.tga", 640, 160, false, 7u);
        DrawFacades(out + "/L1_FacadesNear.tga", 640, 200, true, 11u);
        DrawStreet(out + "/L1_Street.tga");
        DrawPit(out + "/L1_Pit.tga");
        PaintLevels47(out);
        DrawLevels23Decorations(out);
        PaintArenas(out);
    }
    catch (std::exception const& error)
    {
        std::fprintf(stderr, "decorgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
