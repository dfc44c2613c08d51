/*
 * Pins down how a box keeps local extents and the world corners derived from them by scale and
 * position, and which calls bring the world corners up to date. The geometry tests build boxes
 * without a renderer and query collision, containment, merging, transforms and ray hits. The
 * drawing tests attach a counting renderer, alone or inside a test application whose shelf hands
 * out outline materials, and read the counters after each draw. There the application is declared
 * before its boxes, because a box gives its material back when it is destroyed.
 */
#include "NoxAxisAlignedBox.h"
#include "NoxColorMaterial.h"
#include "NoxException.h"
#include "NoxMaterialShelf.h"
#include "NoxMatrix.h"
#include "NoxNullRenderer.h"
#include "NoxRay.h"
#include "NoxRendererException.h"
#include "TestColorRenderer.h"
#include "TestFiles.h"
#include "TestMath.h"
#include "TestRendererApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testfiles::MessageOf;

namespace
{
// Geometry needs no renderer: a box without one simply draws nothing.
NoxAxisAlignedBox MakeBox(NoxVector3D const& minimum, NoxVector3D const& maximum,
                          NoxVector3D const& position = NoxVector3D(0, 0, 0))
{
    NoxAxisAlignedBox box(nullptr);
    // SetExtents also computes the world corners. With the default position, SetPosition sees no
    // change and recomputes nothing, so the corners rest on this call alone.
    box.SetExtents(minimum, maximum);
    box.SetPosition(position);
    return box;
}
} // namespace

TEST(NoxAxisAlignedBox, NewBoxIsNullAndNeverCollides)
{
    NoxAxisAlignedBox empty(nullptr);
    EXPECT_TRUE(empty.IsNull());
    ExpectVector(empty.GetScale(), NoxVector3D(1, 1, 1));
    // The big box surrounds the origin, so an empty box treated as a point at (0, 0, 0) would
    // collide. The null state has to be checked before the corners are compared, whichever box is
    // asked.
    NoxAxisAlignedBox big = MakeBox(NoxVector3D(-10, -10, -10), NoxVector3D(10, 10, 10));
    EXPECT_FALSE(big.IsColliding(&empty));
    EXPECT_FALSE(empty.IsColliding(&big));
    EXPECT_FALSE(big.IsColliding(nullptr));
}

// A world corner is the local corner times the scale, plus the position. For the minimum that
// gives x = -1 * 2 + 10 = 8, y = -1 * 3 + 0 = -3 and z = 0 * 1 + 5 = 5. The local minimum and the
// position must read back unchanged afterwards.
TEST(NoxAxisAlignedBox, WorldCornersFollowPositionAndScale)
{
    NoxAxisAlignedBox box(nullptr);
    box.SetExtents(NoxVector3D(-1, -1, 0), NoxVector3D(1, 1, 0));
    box.SetPosition(NoxVector3D(10, 0, 5));
    box.SetScale(NoxVector3D(2, 3, 1));
    ExpectVector(box.GetWorldMinimum(), NoxVector3D(8, -3, 5));
    ExpectVector(box.GetWorldMaximum(), NoxVector3D(12, 3, 5));
    ExpectVector(box.GetMinimum(), NoxVector3D(-1, -1, 0));
    ExpectVector(box.GetPosition(), NoxVector3D(10, 0, 5));
}

TEST(NoxAxisAlignedBox, CollisionLooksAtXAndYOnly)
{
    struct Case
    {
        const char* name;
        NoxVector3D minimum;
        NoxVector3D maximum;
        NoxVector3D position;
        bool colliding;
    };
    // Against a box from (0, 0, 0) to (4, 4, 0).
    const std::vector<Case> cases = {
        {"shared edge", {4, 0, 0}, {8, 4, 0}, {0, 0, 0}, true},
        {"shared corner", {4, 4, 0}, {5, 5, 0}, {0, 0, 0}, true},
        {"far in depth", {1, 1, 500}, {2, 2, 600}, {0, 0, 0}, true},
        {"apart in x", {4.01f, 0, 0}, {8, 4, 0}, {0, 0, 0}, false},
        {"apart in y", {0, -3, 0}, {4, -0.5f, 0}, {0, 0, 0}, false},
        {"moved away", {0, 0, 0}, {1, 1, 0}, {10, 0, 0}, false},
        {"inside", {1, 1, 0}, {2, 2, 0}, {0, 0, 0}, true},
    };
    NoxAxisAlignedBox reference = MakeBox(NoxVector3D(0, 0, 0), NoxVector3D(4, 4, 0));
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        NoxAxisAlignedBox other = MakeBox(c.minimum, c.maximum, c.position);
        EXPECT_EQ(reference.IsColliding(&other), c.colliding);
        // Asking from the other side must give the same answer, which catches a comparison that
        // handles the overlap from one direction only.
        EXPECT_EQ(other.IsColliding(&reference), c.colliding);
    }
}

TEST(NoxAxisAlignedBox, ContainsIncludesTheBoundaryAndIgnoresDepth)
{
    NoxAxisAlignedBox box = MakeBox(NoxVector3D(-1, -2, 0), NoxVector3D(1, 2, 0));
    struct Case
    {
        NoxVector3D point;
        bool inside;
    };
    // The points (1, 2) and (-1, -2) lie exactly on the corners and count as inside, while 1.01
    // and -2.01 are just past them. A depth of -900 makes no difference to a box that is flat at z
    // = 0.
    const std::vector<Case> cases = {
        {{0, 0, 0}, true},       {{1, 2, 0}, true},      {{-1, -2, 0}, true},
        {{0.5f, 0, -900}, true}, {{1.01f, 0, 0}, false}, {{0, -2.01f, 0}, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(box.Contains(c.point), c.inside) << c.point.ToString();
}

// A minimum above the maximum on a single axis is enough to raise, and z is checked here although
// collision ignores it. The three calls break the order in z (1 over 0), in x (2 over 1) and in y
// (-1 under 0).
TEST(NoxAxisAlignedBox, CornersOutOfOrderAreRefused)
{
    NoxAxisAlignedBox box = MakeBox(NoxVector3D(0, 0, 0), NoxVector3D(1, 1, 1));
    EXPECT_EQ(MessageOf<NoxException>([&] { box.SetExtents(NoxVector3D(0, 0, 1), NoxVector3D(1, 1, 0)); }),
              "Max corner must be bigger");
    EXPECT_EQ(MessageOf<NoxException>([&] { box.SetMinimum(NoxVector3D(2, 0, 0)); }),
              "Max corner must be bigger");
    EXPECT_EQ(MessageOf<NoxException>([&] { box.SetMaximum(NoxVector3D(1, -1, 1)); }),
              "Max corner must be bigger");
    // A refused call must leave no half-written state: the local corners and the world maximum are
    // still those of the original box.
    ExpectVector(box.GetMinimum(), NoxVector3D(0, 0, 0));
    ExpectVector(box.GetMaximum(), NoxVector3D(1, 1, 1));
    ExpectVector(box.GetWorldMaximum(), NoxVector3D(1, 1, 1));
}

TEST(NoxAxisAlignedBox, WorldCornersWaitForARefresh)
{
    NoxAxisAlignedBox box = MakeBox(NoxVector3D(-1, -1, 0), NoxVector3D(1, 1, 0));
    // Setting one corner changes the local extents only. The world minimum therefore still reads
    // -1 although the local one is now -3.
    box.SetMinimum(NoxVector3D(-3, -3, 0));
    box.SetMaximum(NoxVector3D(3, 3, 0));
    ExpectVector(box.GetWorldMinimum(), NoxVector3D(-1, -1, 0));

    // The same position again recomputes nothing; a new one does.
    box.SetPosition(NoxVector3D(0, 0, 0));
    box.SetScale(NoxVector3D(1, 1, 1));
    ExpectVector(box.GetWorldMaximum(), NoxVector3D(1, 1, 0));
    // The new position makes both world corners catch up with the earlier setters: -3 + 1 = -2 and
    // 3 + 1 = 4 in x.
    box.SetPosition(NoxVector3D(1, 0, 0));
    ExpectVector(box.GetWorldMinimum(), NoxVector3D(-2, -3, 0));
    ExpectVector(box.GetWorldMaximum(), NoxVector3D(4, 3, 0));

    box.SetMaximum(NoxVector3D(5, 5, 0));
    // Each refresh handles its own corner. The maximum becomes 5 + 1 = 6 in x, and the minimum
    // stays at -2 because its local value has not changed.
    box.RefreshWorldMaximum();
    ExpectVector(box.GetWorldMaximum(), NoxVector3D(6, 5, 0));
    box.RefreshWorldMinimum();
    ExpectVector(box.GetWorldMinimum(), NoxVector3D(-2, -3, 0));
}

TEST(NoxAxisAlignedBox, MergeGrowsTheLocalExtents)
{
    NoxAxisAlignedBox box = MakeBox(NoxVector3D(-1, -1, -1), NoxVector3D(1, 1, 1));
    // Reset leaves both corners at the origin and not at an inverted empty range, so the origin
    // stays part of what is merged next. Merging (5, -2, 0) gives 0 to 5 in x and -2 to 0 in y.
    box.Reset();
    box.Merge(NoxVector3D(5, -2, 0), false);
    ExpectVector(box.GetMinimum(), NoxVector3D(0, -2, 0));
    ExpectVector(box.GetMaximum(), NoxVector3D(5, 0, 0));
    // Passing false skips the world refresh, so these corners still hold the values from Reset.
    ExpectVector(box.GetWorldMinimum(), NoxVector3D(0, 0, 0));
    ExpectVector(box.GetWorldMaximum(), NoxVector3D(0, 0, 0));

    box.SetPosition(NoxVector3D(1, 1, 1));
    // Merge takes the point in local space. The extents become (-1, -2, 0) to (5, 3, 2), and
    // passing true adds the position (1, 1, 1) to both world corners.
    box.Merge(NoxVector3D(-1, 3, 2), true);
    ExpectVector(box.GetWorldMinimum(), NoxVector3D(0, -1, 1));
    ExpectVector(box.GetWorldMaximum(), NoxVector3D(6, 4, 3));
}

TEST(NoxAxisAlignedBox, TransformFitsTheMovedCornersAndKeepsTheOrigin)
{
    NoxMatrix moved = NoxMatrix::CreateIdentity(4);
    moved.Translate(NoxVector3D(10, 0, 0));
    NoxAxisAlignedBox box = MakeBox(NoxVector3D(-1, -1, 0), NoxVector3D(1, 1, 0));
    // The moved corners span 9 to 11 in x, yet the new minimum is 0: the fit starts from the
    // origin and grows to take in each corner. The world corners are refreshed by the same call.
    box.Transform(moved);
    ExpectVector(box.GetMinimum(), NoxVector3D(0, -1, 0));
    ExpectVector(box.GetMaximum(), NoxVector3D(11, 1, 0));
    ExpectVector(box.GetWorldMaximum(), NoxVector3D(11, 1, 0));

    NoxMatrix turned = NoxMatrix::CreateIdentity(4);
    turned.Rotate(90);
    // A quarter turn swaps the half sizes 2 and 1, so x now reaches -1 and y reaches 2. A
    // tolerance is needed because the float cosine of 90 degrees is not exactly 0.
    NoxAxisAlignedBox wide = MakeBox(NoxVector3D(-2, -1, 0), NoxVector3D(2, 1, 0));
    wide.Transform(turned);
    EXPECT_NEAR(wide.GetMinimum().GetX(), -1, 1e-5f);
    EXPECT_NEAR(wide.GetMaximum().GetY(), 2, 1e-5f);
}

TEST(NoxAxisAlignedBox, AssignmentTakesOnlyTheExtents)
{
    NoxAxisAlignedBox source = MakeBox(NoxVector3D(-1, -1, 0), NoxVector3D(1, 1, 0), NoxVector3D(5, 5, 0));
    NoxAxisAlignedBox target = MakeBox(NoxVector3D(0, 0, 0), NoxVector3D(2, 2, 0), NoxVector3D(100, 0, 0));
    // The target keeps its own position, and its world corners are recomputed from the new
    // extents: -1 + 100 = 99 in x.
    target = source;
    ExpectVector(target.GetMinimum(), NoxVector3D(-1, -1, 0));
    ExpectVector(target.GetPosition(), NoxVector3D(100, 0, 0));
    ExpectVector(target.GetWorldMinimum(), NoxVector3D(99, -1, 0));

    NoxAxisAlignedBox copy(source);
    ExpectVector(copy.GetMaximum(), NoxVector3D(1, 1, 0));
}

// The counters show the cost of one outline: one material pass, one begun primitive and four
// vertices, with the primitive closed again afterwards. The loop closes itself, so the first
// corner is not sent twice.
TEST(NoxAxisAlignedBox, OutlineIsOneLineLoopAtTheMinimumDepth)
{
    // A renderer of no application: the box draws with a material of its own.
    TestColorRenderer renderer;
    renderer.Setup(0, 0, 640, 480);
    NoxAxisAlignedBox box(&renderer);
    box.SetExtents(NoxVector3D(-1, -2, -3), NoxVector3D(1, 2, 3));
    box.SetRenderColor(NoxColor(1.0f, 0.0f, 0.0f, 1.0f));
    box.Render();
    EXPECT_EQ(renderer.GetActivatedPassCount(), 1u);
    EXPECT_EQ(renderer.GetBeginCount(), 1u);
    EXPECT_EQ(renderer.GetVertexCount(), 4u);
    EXPECT_FALSE(renderer.IsRendering());
    ExpectSameColor(renderer.GetLastColor(), NoxColor(1.0f, 0.0f, 0.0f, 1.0f));

    NoxAxisAlignedBox withoutRenderer(nullptr);
    // Drawing without a renderer must return quietly. The count of the first renderer stays at 4,
    // so nothing leaked into it.
    withoutRenderer.Render();
    EXPECT_EQ(renderer.GetVertexCount(), 4u);
}

TEST(NoxAxisAlignedBox, RayMeetsTheBoxInThePlaneZZero)
{
    NoxAxisAlignedBox box = MakeBox(NoxVector3D(-1, -1, 0), NoxVector3D(1, 1, 0));
    struct Case
    {
        const char* name;
        NoxVector3D origin;
        NoxVector3D direction;
        bool hits;
        NoxVector3D hit;
    };
    // A miss must leave the output vector alone, and this value, which no hit in the table
    // produces, makes a stray write visible.
    const NoxVector3D untouched(-99, -99, -99);
    // The ray is cut with the plane z = 0 first, then the point is tested against the box, edges
    // included. From z = 10 with direction +z the plane lies behind and is refused, while an
    // origin already in the plane is a hit at distance zero.
    const std::vector<Case> cases = {
        {"straight down", {0.5f, 0.5f, 10}, {0, 0, -1}, true, {0.5f, 0.5f, 0}},
        {"on the edge", {1, -1, 10}, {0, 0, -1}, true, {1, -1, 0}},
        {"beside the box", {3, 0, 10}, {0, 0, -1}, false, untouched},
        {"plane behind", {0, 0, 10}, {0, 0, 1}, false, untouched},
        {"parallel", {0, 0, 10}, {1, 0, 0}, false, untouched},
        {"origin in the plane", {0.25f, 0, 0}, {0, 1, 1}, true, {0.25f, 0, 0}},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        NoxRay ray(c.origin, c.direction);
        NoxVector3D hit = untouched;
        EXPECT_EQ(ray.IsColliding(&box, hit), c.hits);
        ExpectVector(hit, c.hit);
    }
}

TEST(NoxAxisAlignedBox, OutlineMaterialIsTakenFromTheShelfOnTheFirstDrawAndGoesBack)
{
    TestRendererApplication application;
    TestColorRenderer const& drawn = application.renderer;
    NoxMaterialShelf const& shelf = application.shelf;
    NoxColor const blue(0.0f, 0.0f, 1.0f, 1.0f);
    NoxColor const red(1.0f, 0.0f, 0.0f, 1.0f);
    {
        NoxAxisAlignedBox box(&application.renderer);
        box.SetRenderColor(blue);
        // Copied before the first draw, this box has to draw later without picking up the blue
        // that is still waiting in its source.
        NoxAxisAlignedBox copy(box);
        EXPECT_EQ(shelf.GetMaterialCount(), 0u) << "nothing is taken before the outline is drawn";

        box.Render();
        EXPECT_EQ(drawn.GetVertexCount(), 4u);
        EXPECT_EQ(shelf.GetMaterialCount(), 1u);
        ExpectSameColor(drawn.GetLastColor(), blue);
        box.SetRenderColor(red);
        box.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 1u) << "taken once";
        ExpectSameColor(drawn.GetLastColor(), red);

        // A copy draws with a material of its own, in a new material's colour.
        NoxAxisAlignedBox late(box);
        EXPECT_EQ(shelf.GetMaterialCount(), 1u);
        copy.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 2u);
        ExpectSameColor(drawn.GetLastColor(), NoxColorMaterial::DefaultColor());
        late.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 3u);
        ExpectSameColor(drawn.GetLastColor(), NoxColorMaterial::DefaultColor());

        // Assignment takes the extents only: the colour and the material stay.
        copy = box;
        copy.Render();
        EXPECT_EQ(shelf.GetMaterialCount(), 3u);
        ExpectSameColor(drawn.GetLastColor(), NoxColorMaterial::DefaultColor());
    }
    // Three boxes took a material each, and leaving the scope has returned all three.
    EXPECT_EQ(shelf.GetMaterialCount(), 0u);
}

TEST(NoxAxisAlignedBox, ShelfWithoutRendererIsRefused)
{
    // Passing false leaves the shelf without a renderer. Construction is refused at once, although
    // a material would be needed only at the first draw.
    TestRendererApplication application(640, 480, false);
    try
    {
        NoxAxisAlignedBox box(&application.renderer);
        // Reached only if the constructor did not raise. Without it the test would pass silently
        // when nothing is thrown.
        ADD_FAILURE() << "a box was made without a shelf renderer";
    }
    catch (NoxRendererException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "Renderer is null, can't use material shelf (try calling Init method)");
    }
    EXPECT_EQ(application.shelf.GetMaterialCount(), 0u);

    // Nor is a copy made once the shelf has lost its renderer.
    application.shelf.Init(&application.renderer);
    NoxAxisAlignedBox box(&application.renderer);
    // The original box was built while the shelf was ready. Taking the renderer away afterwards
    // shows that the copy constructor makes its own check.
    application.shelf.Init(nullptr);
    EXPECT_THROW(NoxAxisAlignedBox copy(box), NoxRendererException);
    EXPECT_EQ(application.shelf.GetMaterialCount(), 0u);
}
