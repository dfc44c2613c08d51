#pragma once

#include <vector>

// Which parts of the scene's layers a player can see. On the software renderer every pixel drawn costs,
// and a sky or a far row of buildings is mostly hidden behind the opaque bands drawn over it (the ground,
// the lower part of a near row of buildings). Given the layers' quads in drawing order, this finds for each
// layer the part of the window that later opaque quads do not surely cover: nothing (the layer is not
// drawn), the whole of it, or a rectangle (drawn under a scissor). What is left out is always overwritten,
// so the picture is the same pixel for pixel.
class BrCoveredLayers
{
public:
    // A quad in window pixels (x right, y up from the bottom), as drawn.
    struct Quad
    {
        float corners[8] = {};      // x, y of its four corners in order
        float eyeZ = 0.0f;          // eye-space z of its corners (flat: all the same); larger is nearer
        bool flat = false;          // all four corners at the same eye-space z
        bool mayLeaveOut = false;   // a layer whose hidden part need not be drawn
        // The window rows this quad surely paints with full opacity across its whole width, as a band
        // [opaqueBottom, opaqueTop] in window y; only for an axis-aligned quad. opaque false: none.
        bool opaque = false;
        float opaqueBottom = 0.0f;
        float opaqueTop = 0.0f;
    };
    enum class Draw
    {
        Whole,
        Nothing,
        Part // inside the area only
    };
    struct Plan
    {
        Draw draw = Draw::Whole;
        int area[4] = {0, 0, 0, 0}; // x, y, width, height in pixels, for Part
    };

    // One plan per quad, for a window of width x height pixels.
    static std::vector<Plan> Find(std::vector<Quad> const& quads, int width, int height);

    // The window pixel rectangle [x0, x1] x [y0, y1] (inclusive) a quad surely paints opaque: pixel
    // centres inside it by a margin; false when it holds no pixel or the quad is not an axis-aligned
    // opaque band.
    static bool SurelyPainted(Quad const& quad, int width, int height, int rect[4]);
    // The pixels a quad may touch: its bounding box with a margin, inside the window; false when none.
    static bool MayTouch(Quad const& quad, int width, int height, int rect[4]);
};
