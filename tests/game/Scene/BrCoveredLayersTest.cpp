#include "BrCoveredLayers.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Quad = BrCoveredLayers::Quad;
using Draw = BrCoveredLayers::Draw;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// An axis-aligned quad from (x0, y0) to (x1, y1) in window pixels, flat at eye z 0.
Quad Rect(float x0, float y0, float x1, float y1, bool opaque, bool mayLeaveOut = true)
{
    Quad quad;
    float const corners[8] = {x0, y0, x0, y1, x1, y1, x1, y0};
    std::copy(corners, corners + 8, quad.corners);
    quad.flat = true;
    quad.mayLeaveOut = mayLeaveOut;
    quad.opaque = opaque;
    quad.opaqueBottom = y0;
    quad.opaqueTop = y1;
    return quad;
}

Quad Band(Quad quad, float bottom, float top)
{
    quad.opaqueBottom = bottom;
    quad.opaqueTop = top;
    return quad;
}

Quad AtZ(Quad quad, float z)
{
    quad.eyeZ = z;
    return quad;
}

struct Case
{
    char const* what;
    std::vector<Quad> quads; // in drawing order; the first is the layer looked at
    Draw draw;
    int area[4]; // for Part
};
} // namespace

// What is left of a layer: nothing when opaque quads drawn after it surely paint all of its pixels, a
// rectangle when they cover whole rows or columns of it, else all of it. A pixel is painted when its centre
// lies inside a quad, so a cover must hold the centres, not merely touch them.
TEST(BrCoveredLayersTest, LeavesOutOnlyWhatLaterOpaqueQuadsSurelyPaint)
{
    Quad const sky = Rect(0, 0, kWidth, kHeight, true);
    Quad const ground = Rect(-10, -10, kWidth + 10, 400, true);
    Case const cases[] = {
        {"a sky under a ground band keeps the rows above it", {sky, ground}, Draw::Part, {0, 400, kWidth, 680}},
        {"the band in two tiles side by side",
         {sky, Rect(-10, -10, 960, 400, true), Rect(960, -10, kWidth + 10, 400, true)},
         Draw::Part,
         {0, 400, kWidth, 680}},
        {"tiles with a column between them leave the sky whole",
         {sky, Rect(-10, -10, 959, 400, true), Rect(960, -10, kWidth + 10, 400, true)},
         Draw::Whole,
         {}},
        {"a band with see-through pixels hides nothing", {sky, Rect(-10, -10, kWidth + 10, 400, false)}, Draw::Whole, {}},
        {"a full-screen opaque quad hides the sky", {sky, Rect(0, 0, kWidth, kHeight, true)}, Draw::Nothing, {}},
        {"a wall beside a layer cuts its columns",
         {Rect(100, 100, 900, 900, false), Rect(500, 0, 1000, kHeight, true)},
         Draw::Part,
         {100, 100, 400, 800}},
        {"only the opaque rows of a quad count",
         {sky, Band(Rect(0, 0, kWidth, 800, true), 0.0f, 600.0f)},
         Draw::Part,
         {0, 600, kWidth, 480}},
        {"an edge past a pixel centre by less than the margin leaves that row drawn",
         {sky, Rect(-10, -10, kWidth + 10, 400.51f, true)},
         Draw::Part,
         {0, 400, kWidth, 680}},
        {"an edge past the centre by more than the margin covers it",
         {sky, Rect(-10, -10, kWidth + 10, 400.6f, true)},
         Draw::Part,
         {0, 401, kWidth, 679}},
        {"a nearer cover hides", {sky, AtZ(Rect(0, 0, kWidth, kHeight, true), 1.0f)}, Draw::Nothing, {}},
        {"a farther cover fails the depth test", {sky, AtZ(Rect(0, 0, kWidth, kHeight, true), -1.0f)}, Draw::Whole, {}},
        {"a layer wholly outside the window is not drawn", {Rect(2000, 0, 3280, 720, true)}, Draw::Nothing, {}},
        {"a layer partly outside keeps its inside, clipped",
         {Rect(-500, -500, 3000, 600, false), ground},
         Draw::Part,
         {0, 400, kWidth, 200}},
    };
    for (Case const& row : cases)
    {
        SCOPED_TRACE(row.what);
        std::vector<BrCoveredLayers::Plan> const plans = BrCoveredLayers::Find(row.quads, kWidth, kHeight);
        ASSERT_EQ(plans.size(), row.quads.size());
        EXPECT_EQ(plans[0].draw, row.draw);
        if (row.draw != Draw::Part || plans[0].draw != Draw::Part)
            continue;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(plans[0].area[i], row.area[i]) << "area value " << i;
    }
}

// Quads that are not layers (characters, the HUD's pieces) are always drawn, a quad that is not a plain
// rectangle on the screen (turned, leaning in depth) covers nothing, and only what is drawn later covers.
TEST(BrCoveredLayersTest, OnlyLayersAreLeftOutAndOnlyUprightFlatRectanglesCover)
{
    Quad const sky = Rect(0, 0, kWidth, kHeight, true);
    Quad const cover = Rect(0, 0, kWidth, kHeight, true);

    std::vector<BrCoveredLayers::Plan> plans =
        BrCoveredLayers::Find({Rect(0, 0, kWidth, kHeight, true, false), cover}, kWidth, kHeight);
    EXPECT_EQ(plans[0].draw, Draw::Whole) << "not a layer";

    Quad turned = cover;
    float const diamond[8] = {960, -600, -600, 540, 960, 1680, 2520, 540};
    std::copy(diamond, diamond + 8, turned.corners);
    plans = BrCoveredLayers::Find({sky, turned}, kWidth, kHeight);
    EXPECT_EQ(plans[0].draw, Draw::Whole) << "turned";

    Quad leaning = cover;
    leaning.flat = false;
    plans = BrCoveredLayers::Find({sky, leaning}, kWidth, kHeight);
    EXPECT_EQ(plans[0].draw, Draw::Whole) << "leaning";

    // Drawn before the sky, the band is hidden by it and hides nothing of it.
    plans = BrCoveredLayers::Find({Rect(-10, -10, kWidth + 10, 400, true), sky}, kWidth, kHeight);
    EXPECT_EQ(plans[0].draw, Draw::Nothing) << "the band under the sky";
    EXPECT_EQ(plans[1].draw, Draw::Whole) << "the sky over the band";

    // A layer itself left out still covers what lies under it: its pixels are painted by what hides it.
    plans = BrCoveredLayers::Find({sky, Rect(0, 0, kWidth, 500, true), Rect(0, 0, kWidth, kHeight, true)}, kWidth,
                                  kHeight);
    EXPECT_EQ(plans[0].draw, Draw::Nothing);
    EXPECT_EQ(plans[1].draw, Draw::Nothing);
}
