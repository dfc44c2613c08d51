/*
 * Checks how a zone fits itself to the polygon drawn for it, and how zones look and block.
 * ComputeVertices moves the object to the middle of its collision polygon, rebuilds the mesh as a
 * quad around the polygon with a margin of 10, and leaves the polygon where it was in the world.
 * The points therefore have to be added before that call. Afterwards polygon and quad are both
 * relative to the object and follow its position.
 */
#include "BrCollisionZone.h"
#include "BrInvisibleObstacle.h"
#include "BrInvisibleObstacleDesc.h"
#include "BrUnjumpableZone.h"
#include "BrUnjumpableZoneDesc.h"

#include "../Application/BrTestApplication.h"
#include "NoxColorMaterial.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxMesh.h"
#include "NoxVertex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A plain aggregate, so the tables below can list points as bare pairs in braces.
struct ZonePoint
{
    float x, y;
};

// The bounding radius is computed once, after the last point. An empty list is allowed and gives a
// zone without a polygon, for tests that add points themselves or need none.
BrUnjumpableZone* MakeUnjumpable(BrTestApplication& app, std::vector<ZonePoint> const& points)
{
    BrUnjumpableZoneDesc desc;
    desc.m_Mouse = false;
    auto* zone = app.Create<BrUnjumpableZone>(desc);
    app.AddWorldChild(zone);
    for (ZonePoint const& p : points)
        zone->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(p.x, p.y), false);
    zone->GetPerspectiveCollisionZone()->ComputeBoundingRadius();
    return zone;
}

// Expects an object whose mesh uses a NoxColoredTextureMaterial, as both kinds of zone here do.
NoxColor ZoneMeshColour(BrGameAsset* object)
{
    return dynamic_cast<NoxColoredTextureMaterial*>(object->GetMesh()->GetMaterial())->GetColor();
}
} // namespace

TEST(BrZoneVertices, TheObjectMovesToItsPolygonAndGetsAQuadWithAMargin)
{
    struct Case
    {
        char const* what;
        std::vector<ZonePoint> points;
        NoxVector3D position;
        ZonePoint quadMin, quadMax; // own coordinates
    };
    // Quad corners are the polygon's bounds less the object's new position, widened by 10. The
    // triangle's middle is (30, 10), so x runs from 0 - 30 - 10 = -40 to 90 - 30 + 10 = 70 and y
    // from -20 to 30. The segment and the points on a line enclose no area, yet they still get a
    // middle, and the margin gives the flat segment a quad 20 high.
    Case const cases[] = {
        {"rectangle", {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, {50, 25, 0}, {-60, -35}, {60, 35}},
        {"segment", {{0, 0}, {100, 0}}, {50, 0, 0}, {-60, -10}, {60, 10}},
        {"triangle", {{0, 0}, {90, 0}, {0, 30}}, {30, 10, 0}, {-40, -20}, {70, 30}},
        {"points on a line", {{0, 0}, {50, 50}, {100, 100}}, {50, 50, 0}, {-60, -60}, {60, 60}},
    };
    for (Case const& c : cases)
    {
        BrTestApplication app;
        BrUnjumpableZone* zone = MakeUnjumpable(app, c.points);
        zone->ComputeVertices();
        EXPECT_NEAR(zone->GetPosition().GetX(), c.position.GetX(), 1e-4f) << c.what;
        EXPECT_NEAR(zone->GetPosition().GetY(), c.position.GetY(), 1e-4f) << c.what;
        EXPECT_EQ(zone->GetPosition().GetZ(), 0.0f) << c.what;

        NoxMesh* mesh = zone->GetMesh();
        ASSERT_EQ(mesh->GetVertexCount(), 4u) << c.what;
        // The vertices go around the quad from the minimum corner, first along y. The texture
        // coordinates follow the same order, so an exchange of two corners would show up in one of
        // the two checks.
        ZonePoint const corners[] = {{c.quadMin.x, c.quadMin.y},
                                     {c.quadMin.x, c.quadMax.y},
                                     {c.quadMax.x, c.quadMax.y},
                                     {c.quadMax.x, c.quadMin.y}};
        NoxVector2D const uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (unsigned int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(mesh->GetVertex(i)->GetPosition().GetX(), corners[i].x, 1e-3f) << c.what << i;
            EXPECT_NEAR(mesh->GetVertex(i)->GetPosition().GetY(), corners[i].y, 1e-3f) << c.what << i;
            EXPECT_TRUE(mesh->GetVertex(i)->GetUV() == uvs[i]) << c.what << i;
        }

        // The polygon stays where it was drawn and now moves with the object.
        BrCollisionZone* polygon = zone->GetPerspectiveCollisionZone();
        for (unsigned int i = 0; i < c.points.size(); ++i)
        {
            EXPECT_NEAR(polygon->GetPoint(i).GetX(), c.points[i].x, 1e-3f) << c.what << i;
            EXPECT_NEAR(polygon->GetPoint(i).GetY(), c.points[i].y, 1e-3f) << c.what << i;
        }
        // Only the object is moved, never the polygon, so the shift of 200 seen in its first point
        // must come through the object's transformation.
        zone->SetPosition(zone->GetPosition() + NoxVector3D(200.0f, 0.0f, 0.0f));
        EXPECT_NEAR(polygon->GetPoint(0).GetX(), c.points[0].x + 200.0f, 1e-3f) << c.what;
        EXPECT_NEAR(polygon->GetPoint(0).GetY(), c.points[0].y, 1e-3f) << c.what;
    }
}

TEST(BrZoneVertices, TheRectangleKeepsItsPointsRelativeToItsMiddle)
{
    BrTestApplication app;
    BrUnjumpableZone* zone = MakeUnjumpable(app, {{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    zone->ComputeVertices();
    BrCollisionZone* polygon = zone->GetPerspectiveCollisionZone();
    // Brought back to the identity, the points read relative to the object.
    polygon->SetTransformationMatrix(NoxMatrix::CreateIdentity(4));
    ZonePoint const relative[] = {{-50, -25}, {50, -25}, {50, 25}, {-50, 25}};
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_TRUE(polygon->GetPoint(i) == NoxVector2D(relative[i].x, relative[i].y)) << i;
}

TEST(BrZoneVertices, OneOrNoPointChangesNothing)
{
    for (unsigned int count : {0u, 1u})
    {
        BrTestApplication app;
        BrUnjumpableZone* zone = MakeUnjumpable(app, {});
        // A position away from both the origin and the single point at (30, 30), so a move to
        // either would be noticed.
        zone->SetPosition(NoxVector3D(7.0f, 8.0f, 0.0f));
        if (count == 1)
            zone->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(30.0f, 30.0f), true);
        // Positions are copied before the call, because reading the mesh's vertices afterwards
        // could only give their new values.
        std::vector<NoxVector3D> before;
        for (unsigned int i = 0; i < zone->GetMesh()->GetVertexCount(); ++i)
            before.push_back(zone->GetMesh()->GetVertex(i)->GetPosition());
        zone->ComputeVertices();
        EXPECT_TRUE(zone->GetPosition() == NoxVector3D(7.0f, 8.0f, 0.0f)) << count;
        // Stops the test if the vertex count changed, as the loop below indexes the mesh by the
        // old count.
        ASSERT_EQ(zone->GetMesh()->GetVertexCount(), before.size());
        for (unsigned int i = 0; i < before.size(); ++i)
            EXPECT_TRUE(zone->GetMesh()->GetVertex(i)->GetPosition() == before[i]) << count;
    }
}

TEST(BrZoneVertices, ZonesAreInvisibleAndOutlinedByKind)
{
    BrTestApplication app;
    BrUnjumpableZone* zone = MakeUnjumpable(app, {});
    BrInvisibleObstacleDesc desc;
    desc.m_Mouse = false;
    auto* wall = app.Create<BrInvisibleObstacle>(desc);
    // The casts give both pointers one type, which the braced list needs for the loop.
    for (BrGameAsset* object : {static_cast<BrGameAsset*>(zone), static_cast<BrGameAsset*>(wall)})
    {
        EXPECT_EQ(ZoneMeshColour(object).GetAlpha(), 0.0f);
        EXPECT_TRUE(object->GetCollisionBlock());
    }
    NoxColor const blue = zone->GetPerspectiveCollisionZone()->GetRenderColor();
    EXPECT_EQ(blue.GetRed(), 0.0f);
    EXPECT_EQ(blue.GetBlue(), 1.0f);
    EXPECT_EQ(blue.GetAlpha(), 0.5f);
    NoxColor const yellow = wall->GetPerspectiveCollisionZone()->GetRenderColor();
    EXPECT_EQ(yellow.GetRed(), 1.0f);
    EXPECT_EQ(yellow.GetGreen(), 1.0f);
    EXPECT_EQ(yellow.GetBlue(), 0.0f);

    // A wall fitted to its points stops what overlaps it.
    wall->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(100.0f, 0.0f), false);
    wall->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(120.0f, 0.0f), false);
    wall->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(120.0f, 200.0f), false);
    wall->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(100.0f, 200.0f), true);
    // The wall moves to (110, 100) but still covers x from 100 to 120 and y from 0 to 200, so the
    // collision below uses the fitted polygon.
    wall->ComputeVertices();
    BrGameAssetDesc walkerDesc;
    walkerDesc.m_Mouse = false;
    walkerDesc.m_Position = NoxVector3D(95.0f, 50.0f, 0.0f);
    BrGameAsset* walker = app.Create<BrGameAsset>(walkerDesc);
    // These points are relative to the walker at (95, 50), which therefore covers x from 85 to 105
    // and y from 45 to 55.
    for (ZonePoint const& p : {ZonePoint{-10, -5}, ZonePoint{10, -5}, ZonePoint{10, 5}, ZonePoint{-10, 5}})
        walker->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(p.x, p.y), true);
    NoxVector3D push;
    ASSERT_TRUE(walker->IsColliding(wall, push));
    // The overlap on x is 105 - 100 = 5, far less than the 55 needed to part them along y, so the
    // push lies on x alone. Its positive sign points from the walker towards the wall.
    EXPECT_NEAR(push.GetX(), 5.0f, 1e-3f);
    EXPECT_NEAR(push.GetY(), 0.0f, 1e-3f);
}
