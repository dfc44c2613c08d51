/*
 * Rasterises soft-edged shapes by blending a colour into the canvas in proportion to how much of
 * each pixel is covered. Ellipses get that share from a distance formula and polygons from sample
 * points; stars and boxes only compute corners and hand them to the polygon filler, while rings
 * and polylines become canvas segments. Coordinates are pixels with y downward, and nothing is
 * kept between calls.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

using imagekit::Canvas;
using imagekit::Rgba;

namespace shapes
{
void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, float angle, Rgba colour)
{
    if (rx <= 0 || ry <= 0)
        return;
    // The larger radius bounds the ellipse at any angle; the extra pixel leaves room for the soft
    // edge.
    const float r = std::max(rx, ry) + 1;
    const float cs = std::cos(angle), sn = std::sin(angle);
    const float edge = std::min(rx, ry);
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x)
        {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float u = dx * cs - dy * sn, v = dx * sn + dy * cs;
            // d is 1 on the outline. Scaling by the shorter radius turns it into rough pixels:
            // with rx 10 and ry 5, half a pixel inside along the short axis gives d = 0.9 and
            // coverage 0.1 * 5 + 0.5 = 1, while the outline itself gets 0.5.
            const float d = std::sqrt((u * u) / (rx * rx) + (v * v) / (ry * ry));
            c.Blend(x, y, colour, std::clamp((1.0f - d) * edge + 0.5f, 0.0f, 1.0f));
        }
}

void EllipseRing(Canvas& c, float cx, float cy, float rx, float ry, float width, Rgba colour)
{
    // Chord count grows with size to keep the curve smooth: radii of 50 give 80 chords, small
    // rings at least 24.
    const int steps = std::max(24, int((rx + ry) * 0.8f));
    for (int i = 0; i < steps; ++i)
    {
        const float a0 = 6.2831853f * i / steps, a1 = 6.2831853f * (i + 1) / steps;
        c.Segment(cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1), cy + ry * std::sin(a1),
                  width, colour);
    }
}

void FillPolygon(Canvas& c, const std::vector<P>& points, Rgba colour)
{
    if (points.size() < 3)
        return;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const P& p : points)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    for (int y = int(std::floor(y0)); y <= int(std::ceil(y1)); ++y)
        for (int x = int(std::floor(x0)); x <= int(std::ceil(x1)); ++x)
        {
            // Four samples a pixel soften the edges.
            int inside = 0;
            for (int s = 0; s < 4; ++s)
            {
                const float px = x + 0.25f + 0.5f * (s & 1), py = y + 0.25f + 0.5f * (s >> 1);
                bool in = false;
                // j trails i and starts at the last point, so the outline closes by itself.
                // Comparing both ends with the same > counts a shared corner once and skips level
                // edges, which would otherwise divide by zero.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
                    if ((points[i].y > py) != (points[j].y > py) &&
                        px < (points[j].x - points[i].x) * (py - points[i].y) / (points[j].y - points[i].y) +
                                 points[i].x)
                        in = !in;
                inside += in ? 1 : 0;
            }
            if (inside)
                c.Blend(x, y, colour, inside / 4.0f);
        }
}

void FillStar(Canvas& c, float cx, float cy, float outer, float inner, int points, float angle, Rgba colour)
{
    std::vector<P> p;
    for (int i = 0; i < points * 2; ++i)
    {
        const float r = (i % 2 == 0) ? outer : inner;
        // The quarter turn taken off puts the first tip straight up at angle 0. A positive angle
        // turns the star clockwise on screen, the opposite way to FillBox.
        const float a = angle + 3.14159265f * i / points - 1.5707963f;
        p.push_back(P{cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    FillPolygon(c, p, colour);
}

void FillBox(Canvas& c, float cx, float cy, float w, float h, float angle, Rgba colour)
{
    const float cs = std::cos(angle), sn = std::sin(angle);
    std::vector<P> p;
    for (auto [u, v] : {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}})
        p.push_back(P{cx + u * w * cs + v * h * sn, cy - u * w * sn + v * h * cs});
    FillPolygon(c, p, colour);
}

void Zigzag(Canvas& c, const std::vector<P>& points, float width, Rgba colour)
{
    for (size_t i = 1; i < points.size(); ++i)
        c.Segment(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, width, colour);
}

Rgba Shade(Rgba c, float k)
{
    // Clamping comes before narrowing so bright channels don't wrap: 200 at k = 1.5 gives 300,
    // stored as 255.
    auto f = [k](uint8_t v) { return uint8_t(std::clamp(v * k, 0.0f, 255.0f)); };
    return Rgba{f(c.r), f(c.g), f(c.b), c.a};
}

Rgba WithAlpha(Rgba c, int alpha)
{
    c.a = uint8_t(std::clamp(alpha, 0, 255));
    return c;
}
} // namespace shapes
