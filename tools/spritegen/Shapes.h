#pragma once

#include "Canvas.h"

#include <vector>

// Filled shapes beyond the canvas's own, in pixels, with soft edges.
namespace shapes
{
struct P
{
    float x, y;
};

// An ellipse turned by angle (radians, counter-clockwise on screen).
void FillEllipse(imagekit::Canvas& c, float cx, float cy, float rx, float ry, float angle, imagekit::Rgba colour);
void EllipseRing(imagekit::Canvas& c, float cx, float cy, float rx, float ry, float width, imagekit::Rgba colour);
// Any simple polygon (even-odd rule).
void FillPolygon(imagekit::Canvas& c, const std::vector<P>& points, imagekit::Rgba colour);
// A star with the given number of points between an outer and an inner radius.
void FillStar(imagekit::Canvas& c, float cx, float cy, float outer, float inner, int points, float angle,
              imagekit::Rgba colour);
// A box turned about its centre.
void FillBox(imagekit::Canvas& c, float cx, float cy, float w, float h, float angle, imagekit::Rgba colour);
// A polyline of segments.
void Zigzag(imagekit::Canvas& c, const std::vector<P>& points, float width, imagekit::Rgba colour);

imagekit::Rgba Shade(imagekit::Rgba c, float k);
imagekit::Rgba WithAlpha(imagekit::Rgba c, int alpha);
} // namespace shapes
