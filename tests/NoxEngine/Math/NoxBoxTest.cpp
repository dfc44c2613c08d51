/*
 * Checks a box of eight corner points that keeps separate world points, computed by a refresh or
 * by a transform that differs from the stored one. Tests that read edges, containment, projections
 * or collisions first call Reset and then RefreshWorldPoints, since the world points are zero
 * until then. The drawing tests follow the outline material from the shelf to the box and back,
 * through copying, assignment and a change of renderer.
 */
#include "NoxBox.h"
#include "NoxColorMaterial.h"
#include "NoxException.h"
#include "NoxNullRenderer.h"
#include "NoxRendererException.h"
#include "TestColorRenderer.h"
#include "TestMath.h"
#include "TestRendererApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
NoxMatrix MovedAlongX(float distance)
{
    // Starting from the identity means that a distance of 0 yields a matrix equal to the one a
    // reset box already stores.
    NoxMatrix m = NoxMatrix::CreateIdentity(4);
    m.Translate(NoxVector3D(distance, 0, 0));
    return m;
}
} // namespace

// Points 0 to 3 form the face at z = -1 and 4 to 7 the one at z = 1. The spot checks fix this
// numbering, on which the edge tests below depend.
TEST(NoxBox, ResetMakesTheUnitCube)
{
    NoxBox box(nullptr);
    box.Reset();
    ExpectVector(box.GetPoint(0), NoxVector3D(-1, 1, -1));
    ExpectVector(box.GetPoint(2), NoxVector3D(1, -1, -1));
    ExpectVector(box.GetPoint(5), NoxVector3D(1, 1, 1));
    ExpectVector(box.GetPoint(7), NoxVector3D(-1, -1, 1));
    ExpectVector(box.GetDirectionAxe(1), NoxVector3D(0, 1, 0));
    EXPECT_EQ(box.GetDirectionMax(2), 0);
}

TEST(NoxBox, TransformSkipsTheMatrixAlreadyApplied)
{
    NoxBox box(nullptr);
    box.Reset();
    // The stored transform is already the identity: the world points are not computed.
    box.Transform(NoxMatrix::CreateIdentity(4));
    // A zero edge shows that the world points were left untouched. Had they been computed, edge 0
    // would be point 1 minus point 0, which is (2, 0, 0).
    ExpectVector(box.GetEdge(0), NoxVector3D(0, 0, 0));

    box.RefreshWorldPoints();
    ExpectVector(box.GetEdge(0), NoxVector3D(2, 0, 0));
    box.Transform(MovedAlongX(5));
    // A translation cancels out in an edge, so this value cannot show the move. The containment
    // checks do: the box now spans 4 to 6 in x, which takes in 5 and leaves out 0.
    ExpectVector(box.GetEdge(0), NoxVector3D(2, 0, 0));
    EXPECT_TRUE(box.ContainsWorld(NoxVector3D(5, 0, 0)));
    EXPECT_FALSE(box.ContainsWorld(NoxVector3D(0, 0, 0)));
}

TEST(NoxBox, ContainsWorldLooksAtTheFrontFace)
{
    NoxBox box(nullptr);
    box.Reset();
    box.RefreshWorldPoints();
    struct Case
    {
        NoxVector3D point;
        bool inside;
    };
    // The point is compared in x and y only, so a depth of 40 is still inside. The corner (1, 1,
    // -1) lies on the boundary and counts as inside.
    const std::vector<Case> cases = {
        {{0, 0, 0}, true},  {{0.9f, -0.9f, 0}, true}, {{1, 1, -1}, true},
        {{0, 0, 40}, true}, {{2, 0, 0}, false},       {{0, -1.5f, 0}, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(box.ContainsWorld(c.point), c.inside) << c.point.ToString();
}

TEST(NoxBox, EdgesAndProjection)
{
    NoxBox box(nullptr);
    box.Reset();
    box.RefreshWorldPoints();
    ExpectVector(box.GetEdge(1), NoxVector3D(0, -2, 0));
    // Edge 3 runs from (-1, -1, -1) to (-1, 1, 1), so it has a depth part and does not close the
    // front face.
    ExpectVector(box.GetEdge(3), NoxVector3D(0, 2, 2)); // from the front face to the back face
    ExpectVector(box.GetEdge(4), NoxVector3D(0, -2, 0));
    ExpectVector(box.GetEdge(5), NoxVector3D(0, 0, 0));
    float low = 0, high = 0;
    // Every corner has x = -1 or x = 1, so the projection on the x axis is exactly that range.
    // Both bounds are written through the output arguments.
    box.ProjectToAxis(NoxVector3D(1, 0, 0), low, high);
    EXPECT_FLOAT_EQ(low, -1);
    EXPECT_FLOAT_EQ(high, 1);
}

TEST(NoxBox, SeparatingAxisCollision)
{
    struct Case
    {
        float offset;
        bool colliding;
    };
    // At offset 2 the ranges -1 to 1 and 1 to 3 share the value 1, which counts as a collision. At
    // offset 3 the second range starts at 2 and leaves a gap, and -3 checks the same on the other
    // side.
    const std::vector<Case> cases = {{0, true}, {1.5f, true}, {2, true}, {3, false}, {-3, false}};
    NoxBox reference(nullptr);
    reference.Reset();
    reference.RefreshWorldPoints();
    for (Case const& c : cases)
    {
        NoxBox other(nullptr);
        other.Reset();
        // Needed for the row with offset 0: its matrix equals the stored identity, so Transform
        // skips it and the world points would stay at zero.
        other.RefreshWorldPoints();
        other.Transform(MovedAlongX(c.offset));
        EXPECT_EQ(reference.IsCollidingWorld(&other), c.colliding) << "offset " << c.offset;
    }
    EXPECT_FALSE(reference.IsCollidingWorld(nullptr));
}

TEST(NoxBox, BadIndicesAreRefused)
{
    NoxBox box(nullptr);
    struct Case
    {
        std::function<void()> action;
        std::string message;
    };
    // There are three axes and eight points, so 3 and 8 are the first indices out of range.
    // Getters and setters carry different texts, and the tables are compared to the letter,
    // trailing space included.
    const std::vector<Case> cases = {
        {[&] { box.GetDirectionAxe(3); }, "You tried to get an invalid direction axe"},
        {[&] { box.SetDirectionAxe(3, NoxVector3D()); }, "You tried to set an invalid direction axe"},
        {[&] { box.GetDirectionMin(3); }, "You tried to get an invalid direction min"},
        {[&] { box.GetDirectionMax(7); }, "You tried to get an invalid direction max"},
        {[&] { box.SetAxeDimension(3, 1); }, "You tried to set an invalid axe dimension ! "},
        {[&] { box.GetPoint(8); }, "You tried to get an invalid box point"},
    };
    for (Case const& c : cases)
    {
        try
        {
            c.action();
            ADD_FAILURE() << "nothing raised for " << c.message;
        }
        catch (NoxException const& e)
        {
            // The expected text is a std::string, so this compares characters and not pointers.
            EXPECT_EQ(e.GetMessage(), c.message);
        }
    }
}

TEST(NoxBox, StoredValuesDoNotShapeThePoints)
{
    NoxBox box(nullptr);
    box.Reset();
    // Only the named axis is written: index 1 sets y to 4 and leaves x and z at 0.
    box.SetAxeDimension(1, 4);
    ExpectVector(box.GetDimension(), NoxVector3D(0, 4, 0));
    box.SetDirectionMin(0, -5, true);
    box.SetDirectionMax(0, 5, true);
    EXPECT_EQ(box.GetDirectionMin(0), 0);
    EXPECT_EQ(box.GetDirectionMax(0), 0);
    box.SetPosition(NoxVector3D(9, 9, 9));
    box.SetScale(NoxVector3D(2, 2, 2));
    ExpectVector(box.GetPoistion(), NoxVector3D(9, 9, 9));
    // Position and scale are stored and read back, but the local corner stays at (1, 1, -1).
    // Moving the box takes a transform.
    ExpectVector(box.GetPoint(1), NoxVector3D(1, 1, -1));

    box.SetDirectionAxe(0, NoxVector3D(0, 0, 5));
    // The copy takes the direction axes but not the scale or the points. It needs its own Reset
    // before it has a shape.
    NoxBox copy(box);
    ExpectVector(copy.GetDirectionAxe(0), NoxVector3D(0, 0, 5));
    ExpectVector(copy.GetScale(), NoxVector3D(0, 0, 0));
    ExpectVector(copy.GetPoint(1), NoxVector3D(0, 0, 0));
}

// Twelve separate segments would take 24 vertices. Sixteen vertices in four begun primitives mean
// that neighbouring edges share corners, all within one material pass.
TEST(NoxBox, WireFrameDrawsTwelveEdges)
{
    TestColorRenderer renderer;
    renderer.Setup(0, 0, 640, 480);
    NoxBox box(&renderer);
    box.Reset();
    box.SetRenderColor(NoxColor(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(box.GetRenderColor().GetGreen(), 1);
    box.Render();
    EXPECT_EQ(renderer.GetActivatedPassCount(), 1u);
    EXPECT_EQ(renderer.GetBeginCount(), 4u);
    EXPECT_EQ(renderer.GetVertexCount(), 16u);
    ExpectSameColor(renderer.GetLastColor(), NoxColor(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST(NoxBox, OutlineMaterialIsTakenFromTheShelfOnTheFirstDrawAndGoesBack)
{
    TestRendererApplication application;
    TestColorRenderer const& drawn = application.renderer;
    NoxMaterialShelf const& shelf = application.shelf;
    NoxColor const green(0.0f, 1.0f, 0.0f, 1.0f);
    {
        NoxBox box(&application.renderer);
        box.Reset();
        box.SetRenderColor(green);
        NoxBox copy(box);
        EXPECT_EQ(shelf.GetMaterialCount(), 0u) << "nothing is taken before the outline is drawn";
        // The colour can be read before any material exists, so the box holds it itself until the
        // first draw. The copy starts from the default colour instead.
        ExpectSameColor(box.GetRenderColor(), green);
        ExpectSameColor(copy.GetRenderColor(), NoxColorMaterial::DefaultColor());

        box.Render();
        box.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 1u) << "taken once";
        ExpectSameColor(drawn.GetLastColor(), green);
        copy.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 2u);
        ExpectSameColor(drawn.GetLastColor(), NoxColorMaterial::DefaultColor());

        // Assignment keeps the colour and the material.
        copy = box;
        copy.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 2u);
        ExpectSameColor(copy.GetRenderColor(), NoxColorMaterial::DefaultColor());
    }
    EXPECT_EQ(shelf.GetMaterialCount(), 0u);
}

TEST(NoxBox, OutlineMaterialGoesBackToTheShelfItCameFrom)
{
    // Both applications are declared outside the inner scope, so their shelves outlive the boxes
    // that return materials to them.
    TestRendererApplication first;
    TestRendererApplication second;
    {
        NoxBox box(&first.renderer);
        // The first draw decides which shelf the material belongs to. This has to happen before
        // the assignment changes the renderer.
        box.Render();
        NoxBox other(&second.renderer);
        box = other; // now draws through the second renderer, with the material it has
        box.Render();
        EXPECT_EQ(first.shelf.GetMaterialCount(), 1u);
        EXPECT_EQ(second.shelf.GetMaterialCount(), 0u);
    }
    // The box drew last through the second renderer, yet its material went back to the first
    // shelf. It must remember the source of the material and not look it up through its current
    // renderer.
    EXPECT_EQ(first.shelf.GetMaterialCount(), 0u);
}

TEST(NoxBox, ShelfWithoutRendererIsRefused)
{
    TestRendererApplication application(640, 480, false);
    EXPECT_THROW(NoxBox box(&application.renderer), NoxRendererException);
    application.shelf.Init(&application.renderer);
    NoxBox box(&application.renderer);
    // The shelf is valid while the box is built and is emptied of its renderer only now, so the
    // throw below comes from the copy and not from the original.
    application.shelf.Init(nullptr);
    EXPECT_THROW(NoxBox copy(box), NoxRendererException);
    EXPECT_EQ(application.shelf.GetMaterialCount(), 0u);
}
