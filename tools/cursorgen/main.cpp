// Draws the mouse pointer image: an arrow whose tip is the image's top-left corner, the cursor's hot
// spot. White with a dark outline, so it shows on light and dark screens alike.
//
// cursorgen --out FILE.tga [--size PIXELS]

#include "Canvas.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

using namespace imagekit;

namespace
{
struct Point
{
    float x, y; // in units of a 32-pixel image, y downward
};

// The arrow's outline, clockwise from the tip.
std::vector<Point> const kArrow = {{1, 1}, {1, 24}, {7, 18.5f}, {11.5f, 28.5f}, {15.5f, 26.5f},
                                   {11, 17}, {19, 17}};

bool Inside(std::vector<Point> const& polygon, float x, float y)
{
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    {
        Point const& a = polygon[i];
        Point const& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

void Draw(Canvas& canvas, float scale)
{
    std::vector<Point> arrow;
    for (Point const& p : kArrow)
        arrow.push_back({p.x * scale, p.y * scale});
    Rgba const fill{255, 255, 255, 255};
    Rgba const line{20, 20, 28, 255};
    // Four samples a pixel give the fill soft edges.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
        {
            int hits = 0;
            for (float dy : {0.25f, 0.75f})
                for (float dx : {0.25f, 0.75f})
                    hits += Inside(arrow, x + dx, y + dy) ? 1 : 0;
            if (hits > 0)
                canvas.Blend(x, y, fill, hits / 4.0f);
        }
    for (size_t i = 0, j = arrow.size() - 1; i < arrow.size(); j = i++)
        canvas.Segment(arrow[j].x, arrow[j].y, arrow[i].x, arrow[i].y, 1.5f * scale, line);
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        std::string out;
        int size = 32;
        for (int i = 1; i + 1 < argc; i += 2)
        {
            std::string const option = argv[i];
            if (option == "--out")
                out = argv[i + 1];
            else if (option == "--size")
                size = std::atoi(argv[i + 1]);
            else
                throw std::runtime_error("unknown option " + option);
        }
        if (out.empty() || size < 8 || size > 512)
            throw std::runtime_error("usage: cursorgen --out FILE.tga [--size PIXELS (8 to 512)]");
        Canvas canvas(size, size);
        Draw(canvas, size / 32.0f);
        canvas.WriteTga(out);
        return 0;
    }
    catch (std::exception const& error)
    {
        std::fprintf(stderr, "cursorgen: %s\n", error.what());
        return 1;
    }
}
