/*
 * Checks a polygon used as a collision zone: overlap and the push that resolves it, centroid and
 * radius, edges, indices, distances, the drawn outline, and the rules that judge a bare list of
 * points. The geometry tests build polygons without a renderer through small helpers; the outline
 * tests give the zone a renderer and watch the material shelf and the draw counts. Points are kept
 * in the polygon's own coordinates, while the places it returns follow the current transformation.
 * Centroid and radius follow a change of points only when asked, so the helpers add all points
 * first and compute once.
 */
#include "BrCollisionZone.h"

#include "../Application/BrTestApplication.h"
#include "NoxArrayException.h"
#include "NoxColorMaterial.h"
#include "NoxRendererException.h"
#include "TestRendererApplication.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct PolyPoint
{
    float x, y;
};

// A polygon without renderer, its points given in order.
std::unique_ptr<BrCollisionZone> MakePolygon(std::initializer_list<PolyPoint> points)
{
    auto zone = std::make_unique<BrCollisionZone>();
    for (PolyPoint const& p : points)
        zone->AddPoint(NoxVector2D(p.x, p.y), false);
    // The points went in without recomputing, so this one call has to bring the centroid up to
    // date along with the radius; tests read both from polygons made here.
    zone->ComputeBoundingRadius();
    return zone;
}

// An axis-aligned w x h rectangle with its lower left corner at (x, y), counter-clockwise or clockwise.
std::unique_ptr<BrCollisionZone> MakeRectPolygon(float x, float y, float w, float h, bool clockwise = false)
{
    // The same corners from the same start, going up first instead of right.
    if (clockwise)
        return MakePolygon({{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}});
    return MakePolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

NoxMatrix TranslationMatrix(float x, float y)
{
    NoxMatrix matrix = NoxMatrix::CreateIdentity(4);
    matrix.Translate(NoxVector3D(x, y, 0.0f));
    return matrix;
}

NoxMatrix ScalingMatrix(float x, float y)
{
    // A zero for x or y gives a matrix that cannot be inverted, which the singular test relies on.
    NoxMatrix matrix = NoxMatrix::CreateIdentity(4);
    matrix.Scale(NoxVector3D(x, y, 1.0f));
    return matrix;
}

bool IsFiniteVector(NoxVector2D const& v)
{
    return std::isfinite(v.GetX()) && std::isfinite(v.GetY());
}

// Returns "" when nothing is raised, so a test that expects a message also fails if the call goes
// through.
std::string PolygonErrorMessage(std::function<void()> const& call)
{
    try
    {
        call();
    }
    catch (NoxException const& e)
    {
        return e.GetMessage();
    }
    return "";
}
} // namespace

TEST(BrCollisionZoneCollision, OverlapAndPushBetweenRectangles)
{
    // No case expects this as a real push, so it shows that a miss leaves the caller's vector
    // alone.
    NoxVector3D const untouched(99.0f, 99.0f, 99.0f);
    struct Case
    {
        char const* what;
        float bx, by; // B is a unit square at (bx, by); A is the unit square at the origin
        bool collides;
        NoxVector3D push;
    };
    // The push is the smallest shift of B that ends the overlap, pointing away from A. At x 0.75
    // the squares share 0.25, so B moves 0.25 to the right. At (0.2, 0.9) they share 0.8 in x and
    // 0.1 in y, and the smaller one wins: (0, 0.1). Sharing only an edge counts as colliding, with
    // a zero push.
    Case const cases[] = {
        {"sharing the right edge", 1.0f, 0.0f, true, {0.0f, 0.0f, 0.0f}},
        {"half a unit apart", 1.5f, 0.0f, false, untouched},
        {"three quarters right", 0.75f, 0.0f, true, {0.25f, 0.0f, 0.0f}},
        {"three quarters left", -0.75f, 0.0f, true, {-0.25f, 0.0f, 0.0f}},
        {"three quarters up", 0.0f, 0.75f, true, {0.0f, 0.25f, 0.0f}},
        {"three quarters down", 0.0f, -0.75f, true, {0.0f, -0.25f, 0.0f}},
        {"diagonal, more overlap in x", 0.2f, 0.9f, true, {0.0f, 0.1f, 0.0f}},
        {"far away", 50.0f, 0.0f, false, untouched},
    };
    // All four mixes of winding must give the same answer and the same push, so the direction of
    // the push may not depend on the order of the points.
    for (bool clockwiseA : {false, true})
    {
        for (bool clockwiseB : {false, true})
        {
            for (Case const& c : cases)
            {
                auto a = MakeRectPolygon(0.0f, 0.0f, 1.0f, 1.0f, clockwiseA);
                auto b = MakeRectPolygon(c.bx, c.by, 1.0f, 1.0f, clockwiseB);
                NoxVector3D push = untouched;
                EXPECT_EQ(a->IsColliding(b.get(), push), c.collides) << c.what;
                EXPECT_NEAR(push.GetX(), c.push.GetX(), 1e-5f) << c.what << clockwiseA << clockwiseB;
                EXPECT_NEAR(push.GetY(), c.push.GetY(), 1e-5f) << c.what << clockwiseA << clockwiseB;
                EXPECT_EQ(push.GetZ(), c.push.GetZ()) << c.what;
            }
        }
    }
}

TEST(BrCollisionZoneCollision, ThePushSeparatesWhenAppliedToTheOther)
{
    auto a = MakeRectPolygon(0.0f, 0.0f, 4.0f, 2.0f);
    auto b = MakePolygon({{3.0f, 1.0f}, {6.0f, 1.5f}, {4.0f, 4.0f}});
    NoxVector3D push;
    ASSERT_TRUE(a->IsColliding(b.get(), push));
    EXPECT_GT(push.Length(), 0.0f);
    // After the exact push the shapes would still touch, and touching counts as colliding. The
    // extra thousandth takes them apart.
    b->SetTransformationMatrix(TranslationMatrix(push.GetX() * 1.001f, push.GetY() * 1.001f));
    NoxVector3D after;
    EXPECT_FALSE(a->IsColliding(b.get(), after));
}

TEST(BrCollisionZoneCollision, SameCentreKeepsTheFirstAxisOfLeastOverlapUnreversed)
{
    auto a = MakeRectPolygon(0.0f, 0.0f, 1.0f, 1.0f);
    auto b = MakeRectPolygon(0.0f, 0.0f, 1.0f, 1.0f);
    // Equal centres give no direction from one polygon to the other, so the chosen axis is kept as
    // it is. Each axis overlaps by the full side of 1, which is the length of the push.
    NoxVector3D push;
    ASSERT_TRUE(a->IsColliding(b.get(), push));
    // The first edge (1, 0) gives the axis (0, 1); the later ties keep it.
    EXPECT_FLOAT_EQ(push.GetX(), 0.0f);
    EXPECT_FLOAT_EQ(push.GetY(), 1.0f);
}

TEST(BrCollisionZoneCollision, EmptyAndOnePointPolygons)
{
    NoxVector3D const untouched(7.0f, 7.0f, 7.0f);
    auto square = MakeRectPolygon(0.0f, 0.0f, 1.0f, 1.0f);
    auto empty = MakePolygon({});
    struct Case
    {
        char const* what;
        // Borrowed from the polygons declared above, which must outlive the cases; the other
        // polygon belongs to its case.
        BrCollisionZone* a;
        std::unique_ptr<BrCollisionZone> b;
        bool collides;
    };
    // The point at (1.2, 0.5) is 0.7 from the square's centre, inside its bounding radius of about
    // 0.707, so comparing circles is not enough and the axes of the square must reject it. Two
    // equal points make edges of zero length, which give no direction and may not spoil the
    // result.
    std::vector<Case> cases;
    cases.push_back({"empty against square", empty.get(), MakeRectPolygon(0.0f, 0.0f, 1.0f, 1.0f), false});
    cases.push_back({"square against empty", square.get(), MakePolygon({}), false});
    cases.push_back({"point inside", square.get(), MakePolygon({{0.3f, 0.6f}}), true});
    // Within the square's bounding circle, yet outside the square.
    cases.push_back({"point just outside", square.get(), MakePolygon({{1.2f, 0.5f}}), false});
    cases.push_back({"repeated point inside", square.get(), MakePolygon({{0.5f, 0.5f}, {0.5f, 0.5f}}), true});
    for (Case& c : cases)
    {
        NoxVector3D push = untouched;
        EXPECT_EQ(c.a->IsColliding(c.b.get(), push), c.collides) << c.what;
        // Only a miss says something definite about the push here: it stays as it was, also when
        // one polygon has no points.
        if (!c.collides)
        {
            EXPECT_TRUE(push == untouched) << c.what;
        }
    }

    // With one point on each side there is no edge to take an axis from. Equal places collide with
    // a zero push, and half a unit apart is a miss.
    auto here = MakePolygon({{2.0f, 3.0f}});
    auto same = MakePolygon({{2.0f, 3.0f}});
    auto there = MakePolygon({{2.5f, 3.0f}});
    NoxVector3D push = untouched;
    EXPECT_TRUE(here->IsColliding(same.get(), push));
    EXPECT_TRUE(push == NoxVector3D(0.0f, 0.0f, 0.0f));
    push = untouched;
    EXPECT_FALSE(here->IsColliding(there.get(), push));
    EXPECT_TRUE(push == untouched);
}

TEST(BrCollisionZoneCollision, WindingChangesNothing)
{
    auto ccw = MakePolygon({{0.0f, 0.0f}, {4.0f, 0.0f}, {1.0f, 3.0f}});
    auto cw = MakePolygon({{0.0f, 0.0f}, {1.0f, 3.0f}, {4.0f, 0.0f}});
    EXPECT_NEAR(ccw->GetCentroid().GetX(), cw->GetCentroid().GetX(), 1e-6f);
    EXPECT_NEAR(ccw->GetCentroid().GetY(), cw->GetCentroid().GetY(), 1e-6f);
    // The centroid of a triangle is the mean of its corners: (0 + 4 + 1) / 3 and (0 + 0 + 3) / 3.
    EXPECT_NEAR(ccw->GetCentroid().GetX(), 5.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(ccw->GetCentroid().GetY(), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(ccw->GetBoundingRadius(), cw->GetBoundingRadius());
    // Steps of 0.5 are exact in a float, so both loops reach their end values. The 21 by 15 probes
    // start clear of the triangle, pass over it and end clear of it on the far side.
    for (float x = -4.0f; x <= 6.0f; x += 0.5f)
    {
        for (float y = -3.0f; y <= 4.0f; y += 0.5f)
        {
            auto probe = MakeRectPolygon(x, y, 1.0f, 0.5f);
            NoxVector3D pushCcw, pushCw;
            // The push may differ where one extent holds the other: only the answer must agree.
            EXPECT_EQ(ccw->IsColliding(probe.get(), pushCcw), cw->IsColliding(probe.get(), pushCw))
                << x << "," << y;
        }
    }
}

TEST(BrCollisionZoneDegenerate, PolygonsWithoutAreaKeepFinitePlaces)
{
    struct Case
    {
        char const* what;
        std::vector<PolyPoint> points;
        NoxVector2D centroid;
    };
    // With no area to divide by, an area-weighted centroid has no value. The expected places equal
    // the mean of the points, for the slanted line (0 + 1 + 3 + 2) / 4 = 1.5 on both axes.
    Case const cases[] = {
        {"three on a line", {{0, 0}, {1, 0}, {2, 0}}, {1, 0}},
        {"four on a slanted line", {{0, 0}, {1, 1}, {3, 3}, {2, 2}}, {1.5f, 1.5f}},
        {"all the same point", {{5, 5}, {5, 5}, {5, 5}}, {5, 5}},
        {"there and back", {{0, 0}, {10, 0}, {0, 0}, {10, 0}}, {5, 0}},
    };
    for (Case const& c : cases)
    {
        BrCollisionZone zone;
        // Recomputing after each point also takes the zone through its states with one and two
        // points.
        for (PolyPoint const& p : c.points)
            zone.AddPoint(NoxVector2D(p.x, p.y), true);
        ASSERT_TRUE(IsFiniteVector(zone.GetCentroid())) << c.what;
        EXPECT_NEAR(zone.GetCentroid().GetX(), c.centroid.GetX(), 1e-5f) << c.what;
        EXPECT_NEAR(zone.GetCentroid().GetY(), c.centroid.GetY(), 1e-5f) << c.what;
        EXPECT_TRUE(std::isfinite(zone.GetBoundingRadius())) << c.what;
        // This square spans -1 to 19 on both axes and so holds the points of every case: a hit is
        // the only right answer.
        auto around = MakeRectPolygon(-1.0f, -1.0f, 20.0f, 20.0f);
        NoxVector3D push;
        EXPECT_TRUE(zone.IsColliding(around.get(), push)) << c.what;
        EXPECT_TRUE(std::isfinite(push.GetX()) && std::isfinite(push.GetY())) << c.what;
    }
}

TEST(BrCollisionZoneDegenerate, AThinPolygonKeepsItsCentroidInside)
{
    // Its area is real but tiny against its length: the weighted centroid stays between its ends.
    auto thin = MakePolygon({{0.0f, 0.0f}, {1000.0f, 0.0f}, {1000.0f, 0.5f}, {0.0f, 0.5f}});
    // The middle of 1000 x 0.5 is (500, 0.25). The tolerances allow for rounding but still keep
    // the result between the long sides.
    EXPECT_NEAR(thin->GetCentroid().GetX(), 500.0f, 0.5f);
    EXPECT_NEAR(thin->GetCentroid().GetY(), 0.25f, 0.01f);
}

TEST(BrCollisionZoneTransformation, PlacesPointsAndComesBack)
{
    auto zone = MakeRectPolygon(0.0f, 0.0f, 2.0f, 2.0f);
    zone->SetTransformationMatrix(TranslationMatrix(10.0f, 0.0f));
    // GetPoint returns the placed point and not the one that was added: 0 + 10 here, 2 + 10 for
    // the opposite corner. The centroid moves along.
    EXPECT_TRUE(zone->GetPoint(0) == NoxVector2D(10.0f, 0.0f));
    EXPECT_TRUE(zone->GetPoint(2) == NoxVector2D(12.0f, 2.0f));
    EXPECT_TRUE(zone->GetCentroid() == NoxVector2D(11.0f, 1.0f));
    // A matrix replaces the one before it. If the two were combined, the first point would now be
    // at 20.
    zone->SetTransformationMatrix(TranslationMatrix(10.0f, 0.0f));
    EXPECT_TRUE(zone->GetPoint(0) == NoxVector2D(10.0f, 0.0f));
    // A point added now is taken in own coordinates.
    zone->AddPoint(NoxVector2D(1.0f, -1.0f), true);
    EXPECT_TRUE(zone->GetPoint(4) == NoxVector2D(11.0f, -1.0f));
    // The identity gives back the points as they were added, including the one added while the
    // polygon was moved: shown at x 11 then, at 1 now.
    zone->SetTransformationMatrix(NoxMatrix::CreateIdentity(4));
    EXPECT_TRUE(zone->GetPoint(0) == NoxVector2D(0.0f, 0.0f));
    EXPECT_TRUE(zone->GetPoint(4) == NoxVector2D(1.0f, -1.0f));
}

TEST(BrCollisionZoneTransformation, ASingularTransformationLosesNothing)
{
    auto zone = MakeRectPolygon(-1.0f, -1.0f, 2.0f, 2.0f);
    // Own coordinates cannot be worked back from points flattened by such a matrix, so they have
    // to be kept apart from the placed ones. After the move by 5 the corners -1 and 1 stand at 4
    // and 6 again, and the radius is back at the square root of 2.
    for (NoxMatrix const& singular : {ScalingMatrix(0.0f, 1.0f), ScalingMatrix(0.0f, 0.0f), NoxMatrix()})
    {
        zone->SetTransformationMatrix(singular);
        EXPECT_TRUE(IsFiniteVector(zone->GetCentroid()));
        EXPECT_TRUE(std::isfinite(zone->GetBoundingRadius()));
        zone->SetTransformationMatrix(TranslationMatrix(5.0f, 5.0f));
        EXPECT_TRUE(zone->GetPoint(0) == NoxVector2D(4.0f, 4.0f));
        EXPECT_TRUE(zone->GetPoint(2) == NoxVector2D(6.0f, 6.0f));
        EXPECT_FLOAT_EQ(zone->GetBoundingRadius(), std::sqrt(2.0f));
    }
}

TEST(BrCollisionZonePoints, RecomputeFlagDecidesWhenCentroidAndRadiusFollow)
{
    BrCollisionZone zone;
    // With false the centroid and the radius stay at zero even after two points. The true on the
    // fourth point takes in all four: the centre is (2, 2) and the radius the distance to a
    // corner, the square root of 8.
    zone.AddPoint(NoxVector2D(0.0f, 0.0f), false);
    zone.AddPoint(NoxVector2D(4.0f, 0.0f), false);
    EXPECT_TRUE(zone.GetCentroid() == NoxVector2D(0.0f, 0.0f));
    EXPECT_EQ(zone.GetBoundingRadius(), 0.0f);
    zone.AddPoint(NoxVector2D(4.0f, 4.0f), false);
    zone.AddPoint(NoxVector2D(0.0f, 4.0f), true);
    EXPECT_TRUE(zone.GetCentroid() == NoxVector2D(2.0f, 2.0f));
    EXPECT_FLOAT_EQ(zone.GetBoundingRadius(), std::sqrt(8.0f));

    // Taking out (4, 4) moves the later point down and leaves the triangle (0, 0), (4, 0), (0, 4),
    // with its centroid at 4 / 3 on both axes.
    NoxVector2D const removed = zone.RemovePoint(2, true);
    EXPECT_TRUE(removed == NoxVector2D(4.0f, 4.0f));
    EXPECT_EQ(zone.GetPointCount(), 3u);
    EXPECT_NEAR(zone.GetCentroid().GetX(), 4.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(zone.GetCentroid().GetY(), 4.0f / 3.0f, 1e-6f);

    zone.SetPoint(1, NoxVector2D(8.0f, 0.0f), true);
    EXPECT_TRUE(zone.GetPoint(1) == NoxVector2D(8.0f, 0.0f));
    // An emptied polygon goes back to the zero centroid and radius of a new one.
    zone.RemoveAllPoints(true);
    EXPECT_EQ(zone.GetPointCount(), 0u);
    EXPECT_TRUE(zone.GetCentroid() == NoxVector2D(0.0f, 0.0f));
    EXPECT_EQ(zone.GetBoundingRadius(), 0.0f);
}

TEST(BrCollisionZonePoints, EdgesAndTheirBounds)
{
    auto triangle = MakePolygon({{0.0f, 0.0f}, {3.0f, 0.0f}, {0.0f, 4.0f}});
    // Edge i runs from point i to the next, and the last one back to the first: edge 2 goes from
    // (0, 4) to (0, 0) and is (0, -4).
    EXPECT_EQ(triangle->GetEdgeCount(), 3u);
    EXPECT_TRUE(triangle->GetEdge(0) == NoxVector2D(3.0f, 0.0f));
    EXPECT_TRUE(triangle->GetEdge(2) == NoxVector2D(0.0f, -4.0f));
    auto point = MakePolygon({{1.0f, 1.0f}});
    // A single point answers with a zero edge, even for an index as far out as 7, whereas a
    // polygon of two points raises for an index past its end.
    EXPECT_TRUE(point->GetEdge(0) == NoxVector2D(0.0f, 0.0f));
    EXPECT_TRUE(point->GetEdge(7) == NoxVector2D(0.0f, 0.0f));
}

TEST(BrCollisionZonePoints, IndicesOutsideThePointsRaiseAndChangeNothing)
{
    // With two points, 2 is the first index outside. Reading, setting and removing each have their
    // own wording, so the message tells which kind of call went wrong.
    auto zone = MakePolygon({{0.0f, 0.0f}, {1.0f, 0.0f}});
    EXPECT_EQ(PolygonErrorMessage([&] { zone->GetPoint(2); }),
              "The index at which you are trying to access an element is out of bounds");
    EXPECT_EQ(PolygonErrorMessage([&] { zone->GetEdge(2); }),
              "The index at which you are trying to access an element is out of bounds");
    EXPECT_EQ(PolygonErrorMessage([&] { zone->SetPoint(2, NoxVector2D(), true); }),
              "The index at which you are trying to set an element is out of bounds");
    EXPECT_EQ(PolygonErrorMessage([&] { zone->RemovePoint(5, true); }),
              "The index at which you are trying to remove an element is out of bounds");
    EXPECT_EQ(zone->GetPointCount(), 2u);
    float min = 0.0f, max = 0.0f;
    BrCollisionZone empty;
    // Without points there is no smallest or largest value to return, so projecting raises instead
    // of leaving min and max as they were.
    EXPECT_THROW(empty.ProjectToAxis(NoxVector2D(1.0f, 0.0f), min, max), NoxArrayException);
}

TEST(BrCollisionZoneMeasures, BoundariesAndAxisDistance)
{
    auto a = MakeRectPolygon(0.0f, 0.0f, 10.0f, 5.0f);
    auto b = MakeRectPolygon(15.0f, 1.0f, 5.0f, 2.0f);
    // Left is the largest x, Right the smallest.
    EXPECT_EQ(a->ComputeLeftBoundary(), 10.0f);
    EXPECT_EQ(a->ComputeRightBoundary(), 0.0f);
    EXPECT_EQ(a->ComputeTopBoundary(), 5.0f);
    EXPECT_EQ(a->ComputeBotBoundary(), 0.0f);
    struct Case
    {
        std::unique_ptr<BrCollisionZone> other;
        // The signed gap on each axis from the nearest side of A to the other polygon, zero where
        // they overlap or touch. A covers 0 to 10 in x and 0 to 5 in y: a rectangle starting at x
        // 15 gives 5, one ending at x -3 gives -3, and one starting at (12, 7) gives (2, 2).
        NoxVector2D fromA;
    };
    Case cases[] = {
        {MakeRectPolygon(15.0f, 1.0f, 5.0f, 2.0f), {5.0f, 0.0f}},
        {MakeRectPolygon(-8.0f, 1.0f, 5.0f, 2.0f), {-3.0f, 0.0f}},
        {MakeRectPolygon(2.0f, 9.0f, 5.0f, 2.0f), {0.0f, 4.0f}},
        {MakeRectPolygon(2.0f, -4.0f, 5.0f, 2.0f), {0.0f, -2.0f}},
        {MakeRectPolygon(10.0f, 5.0f, 1.0f, 1.0f), {0.0f, 0.0f}}, // touching corners
        {MakeRectPolygon(12.0f, 7.0f, 1.0f, 1.0f), {2.0f, 2.0f}},
        {MakePolygon({}), {0.0f, 0.0f}},
    };
    for (Case& c : cases)
    {
        NoxVector2D const d = a->ComputeAxisDistance(c.other.get());
        EXPECT_TRUE(d == c.fromA) << d.GetX() << "," << d.GetY();
        if (c.other->GetPointCount() > 0)
        {
            // Measured from the other polygon, the same gap has the opposite sign.
            EXPECT_TRUE(c.other->ComputeAxisDistance(a.get()) == c.fromA * -1.0f);
        }
    }
    // An empty polygon answers zero for its boundaries and distances and does not raise, unlike
    // ProjectToAxis.
    BrCollisionZone empty;
    EXPECT_EQ(empty.ComputeLeftBoundary(), 0.0f);
    EXPECT_EQ(empty.ComputeBotBoundary(), 0.0f);
    EXPECT_TRUE(empty.ComputeAxisDistance(b.get()) == NoxVector2D(0.0f, 0.0f));
}

TEST(BrCollisionZoneOutline, MaterialIsTakenFromTheShelfOnTheFirstDrawAndGoesBack)
{
    TestRendererApplication app;
    TestColorRenderer const& drawn = app.renderer;
    NoxMaterialShelf const& shelf = app.shelf;
    NoxColor const blue(0.0f, 0.0f, 1.0f, 0.5f);
    NoxColor const yellow(1.0f, 1.0f, 0.0f, 0.5f);
    {
        // The polygons live in this inner block so that the last check sees the shelf after their
        // destruction: each must have given its material back.
        BrCollisionZone zone(&app.renderer);
        zone.AddPoint(NoxVector2D(0.0f, 0.0f), false);
        zone.AddPoint(NoxVector2D(1.0f, 0.0f), true);
        zone.SetRender(true);
        ExpectSameColor(zone.GetRenderColor(), yellow);
        zone.SetRenderColor(blue);
        // The copy takes over the renderer and the render flag, since it draws further down
        // without being set up, but neither the blue nor a material.
        BrCollisionZone copy(zone);
        EXPECT_EQ(zone.GetOutlineMaterial(), nullptr);
        EXPECT_EQ(shelf.GetMaterialCount(), 0u) << "nothing is taken before the outline is drawn";

        zone.Render();
        zone.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 1u) << "taken once";
        ASSERT_NE(zone.GetOutlineMaterial(), nullptr);
        ExpectSameColor(drawn.GetLastColor(), blue);

        // The copy draws in the default yellow, with a material of its own.
        ExpectSameColor(copy.GetRenderColor(), yellow);
        copy.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 2u);
        EXPECT_NE(copy.GetOutlineMaterial(), zone.GetOutlineMaterial());
        ExpectSameColor(drawn.GetLastColor(), yellow);

        // Assigning a drawn polygon gives the material back and takes the default colour.
        copy.SetRenderColor(blue);
        copy = zone;
        EXPECT_EQ(shelf.GetMaterialCount(), 1u);
        ExpectSameColor(copy.GetRenderColor(), yellow);
        copy.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 2u);
        ExpectSameColor(drawn.GetLastColor(), yellow);

        // The same renderer again: the outline starts over in the default colour.
        zone.SetRenderer(&app.renderer);
        EXPECT_EQ(zone.GetOutlineMaterial(), nullptr);
        EXPECT_EQ(shelf.GetMaterialCount(), 1u);
        ExpectSameColor(zone.GetRenderColor(), yellow);

        BrCollisionZone bare;
        // The source has no renderer, yet the material must go back through the one the copy had.
        // The other polygon lost its own in SetRenderer above, so the shelf is empty now.
        copy = bare;
        EXPECT_EQ(copy.GetOutlineMaterial(), nullptr);
        EXPECT_EQ(shelf.GetMaterialCount(), 0u);
        copy.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 0u) << "a polygon without renderer never draws";
        zone.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 1u);
    }
    EXPECT_EQ(shelf.GetMaterialCount(), 0u);
}

TEST(BrCollisionZoneOutline, ANewRendererGetsBackTheMaterialTakenThroughTheOldOne)
{
    TestRendererApplication first;
    TestRendererApplication second;
    {
        BrCollisionZone zone(&first.renderer);
        zone.AddPoint(NoxVector2D(0.0f, 0.0f), true);
        zone.SetRender(true);
        zone.Render();
        EXPECT_EQ(first.shelf.GetMaterialCount(), 1u);
        // The old material returns to the first shelf at once, while the second shelf hands one
        // out only at the next Render.
        zone.SetRenderer(&second.renderer);
        EXPECT_EQ(first.shelf.GetMaterialCount(), 0u);
        EXPECT_EQ(second.shelf.GetMaterialCount(), 0u);
        // Must come after SetRenderer, which puts the colour back to the default.
        zone.SetRenderColor(NoxColor(1.0f, 0.0f, 0.0f, 1.0f));
        zone.Render();
        EXPECT_EQ(first.renderer.GetColorCount(), 1u);
        EXPECT_EQ(second.shelf.GetMaterialCount(), 1u);
        ExpectSameColor(second.renderer.GetLastColor(), NoxColor(1.0f, 0.0f, 0.0f, 1.0f));
    }
    EXPECT_EQ(second.shelf.GetMaterialCount(), 0u);
}

TEST(BrCollisionZoneOutline, AShelfWithoutRendererRaisesAndLeavesNoMaterial)
{
    BrTestApplication app;
    BrCollisionZone zone(app.GetRenderer());
    zone.SetRender(true);
    zone.AddPoint(NoxVector2D(0.0f, 0.0f), true);
    zone.Render(); // a material to give back
    // A shelf without its renderer raises as soon as the polygon tries to give its material back,
    // which SetRenderer does first.
    app.GetMaterialShelf()->Init(nullptr);
    try
    {
        zone.SetRenderer(app.GetRenderer());
        FAIL() << "no exception";
    }
    catch (NoxRendererException const& e)
    {
        EXPECT_EQ(std::string(e.GetMessage()),
                  "Renderer is null, can't use material shelf (try calling Init method)");
    }
    EXPECT_EQ(zone.GetOutlineMaterial(), nullptr);
    // Colour and points can still be changed after the failed call; neither raises nor takes a
    // material.
    zone.SetRenderColor(NoxColor(1.0f, 0.0f, 0.0f, 1.0f));
    zone.AddPoint(NoxVector2D(1.0f, 1.0f), true);
    auto* renderer = static_cast<NoxNullRenderer*>(app.GetRenderer());
    unsigned int const begins = renderer->GetBeginCount();
    // Not even once the shelf has its renderer back.
    app.GetMaterialShelf()->Init(renderer);
    zone.Render();
    EXPECT_EQ(renderer->GetBeginCount(), begins);
    EXPECT_EQ(zone.GetOutlineMaterial(), nullptr);
}

TEST(BrCollisionZoneOutline, DrawsOneLineLoopOnlyWhileAskedTo)
{
    BrTestApplication app;
    auto* renderer = static_cast<NoxNullRenderer*>(app.GetRenderer());
    BrCollisionZone zone(renderer);
    zone.AddPoint(NoxVector2D(0.0f, 0.0f), false);
    zone.AddPoint(NoxVector2D(1.0f, 0.0f), false);
    zone.AddPoint(NoxVector2D(1.0f, 1.0f), true);
    unsigned int const begins = renderer->GetBeginCount();
    unsigned int const vertices = renderer->GetVertexCount();
    // A new polygon does not draw until SetRender asks for it, even with a renderer and three
    // points.
    zone.Render();
    EXPECT_EQ(renderer->GetBeginCount(), begins);
    zone.SetRender(true);
    zone.Render();
    EXPECT_EQ(renderer->GetBeginCount(), begins + 1);
    // One vertex for each point: a line loop closes itself, so the first point is not sent again.
    EXPECT_EQ(renderer->GetVertexCount(), vertices + 3);
}

namespace
{
// The points of a polygon, given as (x, y) pairs.
std::vector<NoxVector2D> PointsAt(std::initializer_list<std::pair<float, float>> corners)
{
    std::vector<NoxVector2D> made;
    for (auto const& corner : corners)
        made.push_back(NoxVector2D(corner.first, corner.second));
    return made;
}
} // namespace

// Two sides that are not neighbours and meet, crossing or touching, are found; a simple polygon of either
// winding has none.
TEST(BrCollisionZone, FindsTwoSidesThatCross)
{
    using Points = std::vector<NoxVector2D>;
    // Only a shorter name for PointsAt; the cases use it for triangles and crossing shapes as
    // well.
    auto const square = PointsAt;
    using Sides = std::pair<unsigned int, unsigned int>;
    struct
    {
        char const* what;
        Points points;
        // Side i runs from point i to the next, counted from 0, and {0, 0} means none, since a
        // side is not paired with itself. With two corners swapped, side 1 from (10, 0) to (0, 10)
        // meets side 3 from (10, 10) to (0, 0) at (5, 5). In the doubled square side 0 is cut by
        // side 3 and by side 4, and the lower pair is returned.
        Sides sides;
    } const cases[] = {
        {"a square", square({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {0, 0}},
        {"the other winding", square({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), {0, 0}},
        {"a triangle", square({{0, 0}, {10, 0}, {5, 8}}), {0, 0}},
        {"two corners swapped", square({{0, 0}, {10, 0}, {0, 10}, {10, 10}}), {1, 3}},
        {"a square drawn again after its own points",
         square({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {2, -2}, {12, 2}, {8, 12}, {-2, 8}}),
         {0, 3}},
        {"a point on a far side", square({{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}), {0, 2}},
        {"no points", Points{}, {0, 0}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(BrCollisionZone::FindCrossingSides(c.points), c.sides) << c.what;
}

// The shape rule judges points as the data holds them: a row of clicks stored relative to its centre is a few
// millionths of a unit off its line, and is still a line; a point that far from a side touches it; two points
// that far apart are one point given twice. Ground thinner than MIN_THICKNESS across, however long, shows as
// a line and is refused; a shape that thick passes.
TEST(BrCollisionZone, JudgesTheShapeWithinTheDataRounding)
{
    using Points = std::vector<NoxVector2D>;
    auto const points = PointsAt;
    struct
    {
        char const* what;
        // Thickness is measured square to the shape's own direction and not along x or y. The
        // strip shifted by (3.5, -3.5) is 3.5 times the square root of 2, or 4.95 units thick, and
        // is refused; a shift of 3.6 gives 5.09 and passes. The three clicks have twice their area
        // at 30 over a longest side of about 60, hence 0.50.
        Points points;
        // Points and sides in these texts count from 1, one more than in the pairs of
        // FindCrossingSides: sides 1 and 3 here are {0, 2} there. Lying on one line wins over
        // repeating a point, so one point given three times is reported as a line.
        char const* fault; // the start of the fault, empty for none
    } const cases[] = {
        {"a row of three clicks", points({{-150.0f, 0.000015f}, {0.0f, 0.0f}, {150.0f, 0.000015f}}),
         "the points of the 'CollisionZone' lie on one line"},
        {"a row of four clicks", points({{-90.0f, -0.00002f}, {-30.0f, 0.00001f}, {30.0f, 0.0f}, {90.0f, 0.00003f}}),
         "the points of the 'CollisionZone' lie on one line"},
        {"a slanted row", points({{0.0f, 0.0f}, {100.0f, 33.333336f}, {300.0f, 99.99999f}}),
         "the points of the 'CollisionZone' lie on one line"},
        {"one point three times", points({{5.0f, 5.0f}, {5.0f, 5.000001f}, {5.000001f, 5.0f}}),
         "the points of the 'CollisionZone' lie on one line"},
        {"a point given twice", points({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}),
         "the point 3 of the 'CollisionZone' repeats the point 2"},
        {"a ring closed by its first point", points({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),
         "the point 5 of the 'CollisionZone' repeats the point 1"},
        {"a triangle closed by its first point, off by the rounding",
         points({{0, 0}, {10, 0}, {5, 8}, {0.000004f, -0.000003f}}),
         "the point 4 of the 'CollisionZone' repeats the point 1"},
        {"a corner a rounding away from a far side", points({{0, 0}, {10, 0}, {10, 10}, {5, 0.000012f}, {0, 10}}),
         "the sides 1 and 3 of the 'CollisionZone' cross"},
        {"a thin strip of one unit", points({{0, 0}, {400, 0}, {400, 1}, {0, 1}}),
         "the 'CollisionZone' is 1.00 units thick at its thinnest: a ground polygon is at least 5 units thick, "
         "or it shows as a line"},
        {"a sliver of a tenth of a unit", points({{0, 0}, {300, 0.1f}, {0, 0.2f}}),
         "the 'CollisionZone' is 0.20 units thick at its thinnest"},
        {"three clicks a step off one row", points({{1040, 500}, {1070, 500}, {1100, 501}}),
         "the 'CollisionZone' is 0.50 units thick at its thinnest"},
        {"a slanted strip just under the least",
         points({{0, 0}, {300, 300}, {303.5f, 296.5f}, {3.5f, -3.5f}}),
         "the 'CollisionZone' is 4.95 units thick at its thinnest"},
        {"a slanted strip of the least", points({{0, 0}, {300, 300}, {303.6f, 296.4f}, {3.6f, -3.6f}}), ""},
        {"a strip of the least", points({{0, 0}, {400, 0}, {400, 5}, {0, 5}}), ""},
        {"a triangle far from the origin", points({{12000, -300}, {12100, -300}, {12050, -250}}), ""},
    };
    for (auto const& c : cases)
    {
        // The name goes into the message just as it is passed, quotes included.
        std::string const fault = BrCollisionZone::FindShapeFault(c.points, "'CollisionZone'");
        // An empty start would match any message, so accepted shapes are compared with the whole
        // result. The others compare only the start, because a message about thickness may go on
        // with the rule of 5 units, which one case spells out in full.
        if (*c.fault == '\0')
            EXPECT_EQ(fault, "") << c.what;
        else
            EXPECT_EQ(fault.compare(0, std::string(c.fault).size(), c.fault), 0) << c.what << ": " << fault;
    }
}
