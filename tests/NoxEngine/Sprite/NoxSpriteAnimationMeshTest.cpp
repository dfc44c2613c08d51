/*
 * Checks how a sprite mesh shapes its four-vertex quad from an animation frame, and who deletes
 * the vertices it lists. The tests build a mesh on a test renderer, hand it a frame of a sprite
 * with known numbers and compare positions, texture points, bounding box and texture with fixed
 * values. Reading goes through one snapshot helper, so a quad can be kept and held against a later
 * one. The ownership tests rest on one split: the corners are part of the mesh object, while
 * vertices an owner adds are deleted by the mesh. Fixture and services are declared before the
 * mesh and so outlive it.
 */
#include "NoxSpriteAnimationMesh.h"
#include "NoxColorMaterial.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxPass.h"
#include "NoxSprite.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxTexture.h"
#include "TestCountedVertex.h"
#include "TestSpriteServices.h"

#include <gtest/gtest.h>

#include <array>
#include <type_traits>

namespace
{
// Flat arrays keep the expected tables short: vertex i sits at 2 * i and 2 * i + 1, so component 5
// is the y or v of vertex 2.
struct Quad
{
    std::array<float, 8> positions; // x, y of vertices 0 to 3
    std::array<float, 8> uvs;       // u, v of vertices 0 to 3
};

// Copies the numbers out, so the result stays as it was when the mesh changes later. The mesh must
// list at least four vertices, because the pointers are used without a check.
Quad ReadQuad(NoxSpriteAnimationMesh const& mesh)
{
    Quad q{};
    for (unsigned int i = 0; i < 4; ++i)
    {
        const NoxVertex* v = mesh.GetVertex(i);
        q.positions[2 * i] = v->GetPosition().GetX();
        q.positions[2 * i + 1] = v->GetPosition().GetY();
        q.uvs[2 * i] = v->GetUV().GetX();
        q.uvs[2 * i + 1] = v->GetUV().GetY();
    }
    return q;
}

// EXPECT, not ASSERT, lets the loop go on after a mismatch, so one run names each wrong component
// with the label of its case.
void ExpectNear(std::array<float, 8> const& actual, std::array<float, 8> const& expected, char const* what)
{
    for (size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << what << " component " << i;
}

// A sprite at (64, 0) of 32 x 16 pixels in a 256 x 128 texture.
struct SpriteFixture
{
    // The sprite keeps the address of the texture member, which the tests compare against. The
    // texture is declared first and so is destroyed after the sprite. A copied fixture would have
    // a sprite pointing at the texture of the original.
    SpriteFixture()
    {
        texture.SetDimesion(NoxVector2D(256.0f, 128.0f));
        NoxSpriteDesc desc;
        desc.Name = NoxUnicode("Sprite");
        desc.Texture = &texture;
        desc.Origin = NoxVector2D(64.0f, 0.0f);
        desc.Dimension = NoxVector2D(32.0f, 16.0f);
        sprite.Create(desc);
    }
    NoxTexture texture;
    NoxSprite sprite;
};

TEST(NoxSpriteAnimationMesh, NewMeshIsTheUnitQuadWithoutFrame)
{
    TestSpriteServices services;
    NoxSpriteAnimationMesh mesh(&services.renderer);
    EXPECT_EQ(mesh.GetSpriteAnimationFrame(), nullptr);
    // Has to stop the test on failure, since ReadQuad goes on to use four vertices.
    ASSERT_EQ(mesh.GetVertexCount(), 4u);
    const Quad q = ReadQuad(mesh);
    ExpectNear(q.positions, {-1, -1, -1, 1, 1, 1, 1, -1}, "positions");
    ExpectNear(q.uvs, {0, 0, 0, 1, 1, 1, 1, 0}, "uvs");
    // The other tests reach the texture through a static_cast to this type, which is only valid
    // while a new mesh starts with such a material.
    EXPECT_NE(dynamic_cast<NoxColoredTextureMaterial*>(mesh.GetMaterial()), nullptr);
}

// The expected numbers follow from the fixture. Half of 32 x 16 gives corners at -16 to 16 and -8
// to 8. u runs from 64 / 256 = 0.25 to 96 / 256 = 0.375. v is flipped: the sprite's row 0 maps to
// 1 and row 16 to 1 - 16 / 128 = 0.875. The vertex order is (left, low y), (left, high y), (right,
// high y), (right, low y).
TEST(NoxSpriteAnimationMesh, QuadFollowsTheFrameOffsetAndMirrors)
{
    struct Case
    {
        char const* what;
        NoxVector2D offset;
        bool mirrorX, mirrorY;
        std::array<float, 8> positions;
        std::array<float, 8> uvs;
    };
    // A mirror swaps the texture points of the two sides and also negates the offset on its axis.
    // With offset 10, x runs from -16 + 10 = -6 to 16 + 10 = 26; mirrored in x it runs from -16 -
    // 10 = -26 to 16 - 10 = 6. In y, offset 5 gives -3 to 13, and mirrored -13 to 3. Without an
    // offset the positions are the same with or without a mirror.
    const Case cases[] = {
        {"plain", {0, 0}, false, false, {-16, -8, -16, 8, 16, 8, 16, -8},
         {0.25f, 0.875f, 0.25f, 1, 0.375f, 1, 0.375f, 0.875f}},
        {"mirror x", {0, 0}, true, false, {-16, -8, -16, 8, 16, 8, 16, -8},
         {0.375f, 0.875f, 0.375f, 1, 0.25f, 1, 0.25f, 0.875f}},
        {"mirror y", {0, 0}, false, true, {-16, -8, -16, 8, 16, 8, 16, -8},
         {0.25f, 1, 0.25f, 0.875f, 0.375f, 0.875f, 0.375f, 1}},
        {"offset", {10, 5}, false, false, {-6, -3, -6, 13, 26, 13, 26, -3},
         {0.25f, 0.875f, 0.25f, 1, 0.375f, 1, 0.375f, 0.875f}},
        {"offset mirrored x", {10, 5}, true, false, {-26, -3, -26, 13, 6, 13, 6, -3},
         {0.375f, 0.875f, 0.375f, 1, 0.25f, 1, 0.25f, 0.875f}},
        {"offset mirrored y", {10, 5}, false, true, {-6, -13, -6, 3, 26, 3, 26, -13},
         {0.25f, 1, 0.25f, 0.875f, 0.375f, 0.875f, 0.375f, 1}},
    };
    for (Case const& c : cases)
    {
        SpriteFixture fixture;
        TestSpriteServices services;
        // A mesh per case starts from the unit quad, so no case can pass on values left by the one
        // before.
        NoxSpriteAnimationMesh mesh(&services.renderer);
        NoxSpriteAnimationFrame frame(&fixture.sprite, c.offset, NoxVector2D(0, 0));
        mesh.SetSpriteAnimationFrame(&frame, c.mirrorX, c.mirrorY);
        const Quad q = ReadQuad(mesh);
        ExpectNear(q.positions, c.positions, c.what);
        ExpectNear(q.uvs, c.uvs, c.what);
        EXPECT_EQ(mesh.GetSpriteAnimationFrame(), &frame);
        EXPECT_EQ(static_cast<NoxColoredTextureMaterial*>(mesh.GetMaterial())->GetTexture(), &fixture.texture);
    }
}

// The frame shown again every frame leaves the quad as it is; whatever an owner changed in between is put
// back as the frame gives it.
TEST(NoxSpriteAnimationMesh, SameFrameAgainRestoresWhatAnOwnerChanged)
{
    struct Case
    {
        char const* what;
        // A plain function pointer is enough because the lambdas capture nothing; what they change
        // comes in as arguments.
        void (*change)(NoxSpriteAnimationMesh& mesh, NoxTexture& other);
    };
    const Case cases[] = {
        {"nothing", [](NoxSpriteAnimationMesh&, NoxTexture&) {}},
        {"a corner moved",
         [](NoxSpriteAnimationMesh& mesh, NoxTexture&) { mesh.GetVertex(2)->SetPosition(NoxVector3D(3, 4, 0)); }},
        {"a corner's texture point",
         [](NoxSpriteAnimationMesh& mesh, NoxTexture&) { mesh.GetVertex(1)->SetUV(NoxVector2D(0.5f, 0.5f)); }},
        {"the box refitted",
         [](NoxSpriteAnimationMesh& mesh, NoxTexture&) {
             mesh.GetBoundingBox()->SetMaximum(NoxVector3D(100, 100, 0));
         }},
        {"another texture",
         [](NoxSpriteAnimationMesh& mesh, NoxTexture& other) {
             static_cast<NoxColoredTextureMaterial*>(mesh.GetMaterial())->SetTexture(&other);
         }},
    };
    for (Case const& c : cases)
    {
        SpriteFixture fixture;
        NoxTexture other;
        TestSpriteServices services;
        NoxSpriteAnimationMesh mesh(&services.renderer);
        NoxSpriteAnimationFrame frame(&fixture.sprite, NoxVector2D(10, 5), NoxVector2D(0, 0));
        // Offset and mirror make the quad differ from both the unit quad and a centred one, so a
        // reset to either would not pass as a restore.
        mesh.SetSpriteAnimationFrame(&frame, true, false);
        const Quad shown = ReadQuad(mesh);
        const NoxVector3D maximum = mesh.GetBoundingBox()->GetMaximum();
        c.change(mesh, other);
        // Same frame and same mirrors as before: a shortcut that compared only these arguments
        // would return early and keep the owner's change.
        mesh.SetSpriteAnimationFrame(&frame, true, false);
        const Quad again = ReadQuad(mesh);
        ExpectNear(again.positions, shown.positions, c.what);
        ExpectNear(again.uvs, shown.uvs, c.what);
        EXPECT_TRUE(mesh.GetBoundingBox()->GetMaximum() == maximum) << c.what;
        EXPECT_EQ(static_cast<NoxColoredTextureMaterial*>(mesh.GetMaterial())->GetTexture(), &fixture.texture)
            << c.what;
        // The material and its pass each report a texture, and both have to be back on the
        // sprite's.
        EXPECT_EQ(mesh.GetMaterial()->GetPass(0)->GetTextureUnit(NOX_TEXTURE_UNIT_0), &fixture.texture) << c.what;
    }
}

TEST(NoxSpriteAnimationMesh, FrameWithoutSpriteLeavesTheQuad)
{
    SpriteFixture fixture;
    TestSpriteServices services;
    NoxSpriteAnimationMesh mesh(&services.renderer);
    NoxSpriteAnimationFrame frame(&fixture.sprite, NoxVector2D(0, 0), NoxVector2D(0, 0));
    mesh.SetSpriteAnimationFrame(&frame, false, false);
    const Quad before = ReadQuad(mesh);

    // Default-constructed, so it has no sprite to take a size or texture from.
    NoxSpriteAnimationFrame empty;
    // Both mirrors differ from the call that shaped the quad, so a call applied in part would show
    // up as swapped texture points. A rejected call also has to keep the earlier frame as the
    // current one.
    mesh.SetSpriteAnimationFrame(nullptr, true, true);
    mesh.SetSpriteAnimationFrame(&empty, true, true);
    EXPECT_EQ(mesh.GetSpriteAnimationFrame(), &frame);
    ExpectNear(ReadQuad(mesh).positions, before.positions, "positions");
    ExpectNear(ReadQuad(mesh).uvs, before.uvs, "uvs");
}
// A widget that only writes text keeps the quad without a frame: it must leave no dot at its centre. A
// frame, or a plain-colour material an owner puts in place, draws the quad.
TEST(NoxSpriteAnimationMesh, DrawsNothingUntilItShowsAFrame)
{
    SpriteFixture fixture;
    TestSpriteServices services;
    NoxSpriteAnimationMesh mesh(&services.renderer);
    mesh.Render();
    // The renderer's count adds up over the whole test: 0 with no frame, 4 after the first quad, 8
    // after the second mesh draws.
    EXPECT_EQ(services.renderer.GetVertexCount(), 0u) << "no frame";

    NoxSpriteAnimationFrame frame(&fixture.sprite, NoxVector2D(0, 0), NoxVector2D(0, 0));
    mesh.SetSpriteAnimationFrame(&frame, false, false);
    mesh.Render();
    EXPECT_EQ(services.renderer.GetVertexCount(), 4u) << "a frame";

    NoxSpriteAnimationMesh coloured(&services.renderer);
    NoxMaterial* own = coloured.GetMaterial();
    NoxColorMaterial plain(&services.renderer);
    coloured.SetMaterial(&plain);
    coloured.Render();
    EXPECT_EQ(services.renderer.GetVertexCount(), 8u) << "an owner's plain colour";
    // The plain material is declared after the mesh and is destroyed before it, so the mesh gets
    // its own material back first and is not left holding a dead one.
    coloured.SetMaterial(own);
}

// A copy would list the original's corners.
static_assert(!std::is_copy_constructible<NoxSpriteAnimationMesh>::value, "sprite meshes are not copied");
static_assert(!std::is_copy_assignable<NoxSpriteAnimationMesh>::value, "sprite meshes are not assigned");

TEST(NoxSpriteAnimationMesh, CornersLiveInsideTheMesh)
{
    TestSpriteServices services;
    NoxSpriteAnimationMesh mesh(&services.renderer);
    // Compares addresses: each corner must lie wholly between the first byte of the mesh and its
    // end. That is why the mesh must not pass a corner to delete.
    char const* first = reinterpret_cast<char const*>(&mesh);
    for (unsigned int i = 0; i < 4; ++i)
    {
        char const* corner = reinterpret_cast<char const*>(mesh.GetVertex(i));
        EXPECT_TRUE(corner >= first && corner + sizeof(NoxVertex) <= first + sizeof(mesh)) << i;
    }
    // Clearing them deletes nothing; the mesh stays usable for an owner's own vertices.
    mesh.ClearVertices();
    EXPECT_EQ(mesh.GetVertexCount(), 0u);
}

TEST(NoxSpriteAnimationMesh, VerticesAnOwnerAddsAreDeletedAndTheCornersNot)
{
    SpriteFixture fixture;
    TestSpriteServices services;
    // The counted vertices report their destruction here. The counter lives outside the inner
    // blocks so it can be read after the mesh is gone.
    int deleted = 0;
    {
        NoxSpriteAnimationMesh mesh(&services.renderer);
        mesh.ClearVertices();
        for (unsigned int i = 0; i < 4; ++i)
            mesh.AddVertex(new TestCountedVertex(&deleted));
        EXPECT_EQ(deleted, 0);

        // A frame shapes whichever four vertices are listed.
        NoxSpriteAnimationFrame frame(&fixture.sprite, NoxVector2D(0, 0), NoxVector2D(0, 0));
        mesh.SetSpriteAnimationFrame(&frame, false, false);
        ExpectNear(ReadQuad(mesh).positions, {-16, -8, -16, 8, 16, 8, 16, -8}, "owner's vertices");

        // Clearing deletes the four added vertices at once. The next four are left for the
        // destructor, which brings the count to 8.
        mesh.ClearVertices();
        EXPECT_EQ(deleted, 4);
        for (unsigned int i = 0; i < 4; ++i)
            mesh.AddVertex(new TestCountedVertex(&deleted));
    }
    EXPECT_EQ(deleted, 8);

    // Listed after the corners, an owner's vertex goes at destruction and the corners stay out of it.
    deleted = 0;
    {
        NoxSpriteAnimationMesh mesh(&services.renderer);
        NoxVertex* extra = new TestCountedVertex(&deleted);
        mesh.AddVertex(extra);
        // Listing the same vertex twice gives 4 + 2 = 6 entries, yet it must be deleted once; a
        // plain delete for each entry would free it twice.
        mesh.AddVertex(extra);
        EXPECT_EQ(mesh.GetVertexCount(), 6u);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(NoxSpriteAnimationMesh, RemovingACornerGivesTheCallerACopy)
{
    SpriteFixture fixture;
    TestSpriteServices services;
    NoxSpriteAnimationMesh mesh(&services.renderer);
    NoxSpriteAnimationFrame frame(&fixture.sprite, NoxVector2D(10, 5), NoxVector2D(0, 0));
    mesh.SetSpriteAnimationFrame(&frame, true, false);
    // Still readable after the removal below, because a corner is storage inside the mesh and only
    // leaves the list.
    NoxVertex* corner = mesh.GetVertex(1);
    NoxVertex* next = mesh.GetVertex(2);

    // The caller may delete what it gets, which a corner inside the mesh would not survive, so a
    // separate vertex with the same position, texture point and normal is handed out. The later
    // vertices move down one place: the old vertex 2 is now at 1.
    NoxVertex* taken = mesh.RemoveVertex(1);
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken, corner);
    EXPECT_EQ(taken->GetPosition(), corner->GetPosition());
    EXPECT_TRUE(taken->GetUV() == corner->GetUV());
    EXPECT_EQ(taken->GetNormal(), corner->GetNormal());
    EXPECT_EQ(mesh.GetVertexCount(), 3u);
    EXPECT_EQ(mesh.GetVertex(1), next);
    delete taken; // the caller owns the copy

    // Added back, the copy is the mesh's to delete like any other.
    mesh.AddVertex(mesh.RemoveVertex(0));
    // Three were left; one is taken out and its copy is added.
    EXPECT_EQ(mesh.GetVertexCount(), 3u);
} // destruction deletes the copy and leaves the corners
} // namespace
