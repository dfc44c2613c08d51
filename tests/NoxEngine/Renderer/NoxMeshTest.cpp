/*
 * Checks which vertices a NoxMesh deletes and when, how its bounding volumes are fitted, and what
 * it sends to a renderer. The ownership tests fill meshes with heap vertices, some listed twice or
 * as empty slots, and use a counter shared by TestCountedVertex objects to see that each is
 * deleted once. The drawing tests render into a null renderer and read back how many runs,
 * vertices and passes it received. Those counts add up across Render calls, so a test with several
 * stages calls ResetCounts between them.
 */
#include "NoxMesh.h"
#include "NoxAxisAlignedBox.h"
#include "NoxColorMaterial.h"
#include "NoxNullRenderer.h"
#include "NoxPass.h"
#include "TestCountedVertex.h"
#include "TestRendererApplication.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Returns a heap vertex for the mesh it is added to. The mesh deletes it, so a caller must not,
// unless it takes the vertex back with RemoveVertex.
NoxVertex* At(float x, float y, float z = 0.0f)
{
    NoxVertex* vertex = new NoxVertex();
    vertex->SetPosition(NoxVector3D(x, y, z));
    return vertex;
}

// Appends four new corners in order around the edge, starting at the top left. Nothing is cleared
// first, so two calls leave eight vertices.
void AddQuad(NoxMesh& mesh, float left, float bottom, float right, float top)
{
    mesh.AddVertex(At(left, top));
    mesh.AddVertex(At(right, top));
    mesh.AddVertex(At(right, bottom));
    mesh.AddVertex(At(left, bottom));
}

class NoxMeshDrawing : public ::testing::Test
{
protected:
    // Runs before each test body, so every drawing test starts with a renderer that already has a
    // viewport.
    void SetUp() override { renderer.Setup(0, 0, 640, 480); }
    NoxNullRenderer renderer;
};
} // namespace

TEST(NoxMesh, NewVertexDefaults)
{
    NoxVertex vertex;
    EXPECT_EQ(vertex.GetNormal(), NoxVector3D(0, 1, 0));
    EXPECT_EQ(vertex.GetPosition(), NoxVector3D(0, 0, 0));
    EXPECT_EQ(vertex.GetUV(), NoxVector2D(0, 0));
    NoxVertex full(NoxVector3D(1, 2, 3), NoxVector2D(0.5f, 1), NoxVector3D(0, 0, 1));
    NoxVertex copy;
    // Assigns over a default vertex. The UV and normal checked below differ from the defaults, so
    // a member the assignment missed would be noticed.
    copy = full;
    EXPECT_EQ(copy.GetUV(), NoxVector2D(0.5f, 1));
    EXPECT_EQ(copy.GetNormal(), NoxVector3D(0, 0, 1));
}

TEST(NoxMesh, VertexListOwnership)
{
    NoxMesh mesh(nullptr);
    AddQuad(mesh, 0, 0, 1, 1);
    EXPECT_EQ(mesh.GetVertexCount(), 4u);
    // Index 4 is one past the end of four vertices. Reading or removing there gives null and
    // leaves the list as it was.
    EXPECT_EQ(mesh.GetVertex(4), nullptr);
    EXPECT_EQ(mesh.RemoveVertex(4), nullptr);
    EXPECT_EQ(mesh.GetVertexCount(), 4u);

    // Remembered so that the shift can be checked: removing entry 0 closes the gap, and the old
    // entry 1 becomes entry 0.
    NoxVertex* second = mesh.GetVertex(1);
    NoxVertex* taken = mesh.RemoveVertex(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(mesh.GetVertex(0), second);
    EXPECT_EQ(mesh.GetVertexCount(), 3u);
    delete taken; // the caller owns it now

    mesh.ClearVertices();
    EXPECT_EQ(mesh.GetVertexCount(), 0u);
    EXPECT_EQ(mesh.GetVertex(0), nullptr);
}

TEST(NoxMesh, VertexAddedTwiceIsDeletedOnce)
{
    NoxMesh mesh(nullptr);
    NoxVertex* shared = At(1, 1);
    mesh.AddVertex(shared);
    mesh.AddVertex(shared);
    // The list does not merge duplicates. One vertex added twice takes two entries, yet clearing
    // must delete it only once.
    EXPECT_EQ(mesh.GetVertexCount(), 2u);
    mesh.ClearVertices();
    EXPECT_EQ(mesh.GetVertexCount(), 0u);
    mesh.AddVertex(At(2, 2));
    mesh.AddVertex(mesh.GetVertex(0));
} // the destructor deletes the doubled vertex once as well

TEST(NoxMesh, EachListedVertexIsDeletedOnce)
{
    // Entry i of the list is vertex i % distinct, or an empty slot every nullEvery entries. Lists of up to
    // 16 entries are sorted on the stack, longer ones on the heap.
    struct Case
    {
        unsigned int entries, distinct, nullEvery;
    };
    // The 16/15 and 17/16 cases put a single duplicate on each side of the switch from stack to
    // heap, and 17/1 lists one vertex 17 times. In the cases with empty slots the list is long
    // enough for every vertex to be listed at least once: with 16, 8, 5 the slots 4, 9 and 14 are
    // empty, but vertices 4, 1 and 6 also appear at 12, 1 and 6. A vertex that was never listed
    // would never be deleted, and the count would fall short.
    const Case cases[] = {{5, 4, 0},  {16, 15, 0}, {16, 8, 5},  {17, 16, 0},
                          {17, 1, 0}, {80, 40, 0}, {80, 33, 7}, {3, 3, 0}};
    for (Case const& c : cases)
    {
        for (bool byDestructor : {false, true})
        {
            int deleted = 0;
            std::vector<NoxVertex*> vertices;
            for (unsigned int i = 0; i < c.distinct; ++i)
                vertices.push_back(new TestCountedVertex(&deleted));
            {
                // The mesh lives in its own block, so its destructor has run before the final
                // count is read.
                NoxMesh mesh(nullptr);
                for (unsigned int i = 0; i < c.entries; ++i)
                {
                    // The test for 0 comes first because i % 0 is undefined. With nullEvery 5 the
                    // empty entries are 4, 9, 14 and so on.
                    const bool empty = c.nullEvery != 0 && i % c.nullEvery == c.nullEvery - 1;
                    mesh.AddVertex(empty ? nullptr : vertices[i % c.distinct]);
                }
                ASSERT_EQ(mesh.GetVertexCount(), c.entries);
                if (!byDestructor)
                {
                    mesh.ClearVertices();
                    EXPECT_EQ(mesh.GetVertexCount(), 0u);
                    EXPECT_EQ(deleted, static_cast<int>(c.distinct)) << c.entries << " of " << c.distinct;
                }
            }
            // After ClearVertices this also shows that the destructor deletes nothing a second
            // time.
            EXPECT_EQ(deleted, static_cast<int>(c.distinct))
                << c.entries << " of " << c.distinct << (byDestructor ? " at destruction" : "");
        }
    }
}

// A quad set again keeps its four vertices (a sprite's corners or heap vertices) and gives them the new
// values; a list that is not four distinct vertices is replaced, each old vertex deleted once.
TEST(NoxMesh, SetQuadReusesFourDistinctVerticesAndReplacesAnythingElse)
{
    NoxVector3D const normal(0.0f, 1.0f, 0.0f);
    // The array is const and local to the test, so the mesh can take values from it but not
    // ownership of its vertices.
    NoxVertex const quad[4] = {NoxVertex(NoxVector3D(-2.0f, -1.0f, 0.0f), NoxVector2D(0.0f, 0.0f), normal),
                               NoxVertex(NoxVector3D(-2.0f, 1.0f, 0.0f), NoxVector2D(0.0f, 1.0f), normal),
                               NoxVertex(NoxVector3D(2.0f, 1.0f, 0.0f), NoxVector2D(1.0f, 1.0f), normal),
                               NoxVertex(NoxVector3D(2.0f, -1.0f, 0.0f), NoxVector2D(1.0f, 0.0f), normal)};
    struct Case
    {
        char const* name;
        int listed;  // heap vertices listed before
        bool shared; // the last one listed twice
        bool reused;
    };
    // "a shared one" lists three vertices and then the last one again. That makes four entries but
    // only three distinct vertices, so a count of four is not enough for reuse: two corners would
    // share one vertex.
    Case const cases[] = {{"four", 4, false, true}, {"three", 3, false, false}, {"five", 5, false, false},
                          {"a shared one", 3, true, false}, {"none", 0, false, false}};
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        int deleted = 0;
        {
            NoxMesh mesh(nullptr);
            std::vector<NoxVertex*> before;
            for (int i = 0; i < c.listed; ++i)
                before.push_back(new TestCountedVertex(&deleted));
            for (NoxVertex* vertex : before)
                mesh.AddVertex(vertex);
            if (c.shared)
                mesh.AddVertex(before.back());
            mesh.SetQuad(quad);
            ASSERT_EQ(mesh.GetVertexCount(), 4u);
            for (unsigned int i = 0; i < 4; ++i)
            {
                EXPECT_EQ(mesh.GetVertex(i)->GetPosition(), quad[i].GetPosition());
                EXPECT_EQ(mesh.GetVertex(i)->GetUV(), quad[i].GetUV());
                if (c.reused)
                {
                    // Reuse means the same pointers in the same order, so a pointer to a corner
                    // taken earlier stays valid.
                    EXPECT_EQ(mesh.GetVertex(i), before[i]);
                }
            }
            // Read while the mesh is still alive: reuse has deleted nothing yet, while a
            // replacement has already deleted every old vertex, the shared one once.
            EXPECT_EQ(deleted, c.reused ? 0 : c.listed);
        }
        // The destructor now deletes the reused vertices as well. In the replaced cases the total
        // must not move, since the old ones are already gone.
        EXPECT_EQ(deleted, c.listed);
    }
}

TEST(NoxMesh, BoundingVolumesFitTheVertices)
{
    NoxMesh mesh(nullptr);
    AddQuad(mesh, -1, -1, 1, 1);
    mesh.BuildBoundingVolumes();
    NoxAxisAlignedBox* box = mesh.GetBoundingBox();
    EXPECT_EQ(box->GetMinimum(), NoxVector3D(-1, -1, 0));
    EXPECT_EQ(box->GetMaximum(), NoxVector3D(1, 1, 0));
    // The farthest corners are 1 away on both x and y, so the squared radius is 1 + 1 = 2.
    EXPECT_FLOAT_EQ(mesh.GetBoundingRadiusSquared(), 2);

    // The box keeps its position and scale; the radius is measured from that position.
    box->SetPosition(NoxVector3D(10, 0, 0));
    box->SetScale(NoxVector3D(3, 1, 1));
    mesh.ClearVertices();
    AddQuad(mesh, 0, 0, 2, 1);
    mesh.BuildBoundingVolumes();
    EXPECT_EQ(box->GetMinimum(), NoxVector3D(0, 0, 0));
    // The local maximum (2, 1, 0) is scaled to (6, 1, 0) and then moved by 10 along x, giving (16,
    // 1, 0). The box pointer fetched before the rebuild still shows the new extents, so the
    // rebuild updates that box in place.
    EXPECT_EQ(box->GetWorldMaximum(), NoxVector3D(16, 1, 0));
    // Scale counts towards the radius but the box's position does not: the scaled corner is (6, 1,
    // 0) away from it, and 36 + 1 = 37.
    EXPECT_FLOAT_EQ(mesh.GetBoundingRadiusSquared(), 37);
}

TEST(NoxMesh, WithoutRendererNothingIsDrawn)
{
    NoxMesh mesh(nullptr);
    AddQuad(mesh, 0, 0, 1, 1);
    // Even with the box switched on, a mesh without a renderer must get through Render and is left
    // without a material.
    mesh.SetRenderBoundingBox(true);
    mesh.Render();
    EXPECT_EQ(mesh.GetMaterial(), nullptr);
}

TEST_F(NoxMeshDrawing, WithoutMaterialOneQuadRun)
{
    NoxMesh mesh(&renderer);
    AddQuad(mesh, 0, 0, 1, 1);
    AddQuad(mesh, 2, 0, 3, 1);
    mesh.Render();
    // Both quads go into a single run of 4 + 4 vertices. With no material no pass is activated,
    // and the run must be closed again by the time Render returns.
    EXPECT_EQ(renderer.GetBeginCount(), 1u);
    EXPECT_EQ(renderer.GetVertexCount(), 8u);
    EXPECT_EQ(renderer.GetActivatedPassCount(), 0u);
    EXPECT_FALSE(renderer.IsRendering());
}

TEST_F(NoxMeshDrawing, EmptyMeshStillOpensAndClosesEachRun)
{
    NoxMesh mesh(&renderer);
    mesh.Render();
    EXPECT_EQ(renderer.GetBeginCount(), 1u);
    EXPECT_EQ(renderer.GetVertexCount(), 0u);

    renderer.ResetCounts();
    NoxColorMaterial* material = new NoxColorMaterial(&renderer);
    // The material already has one pass, so adding a copy of it makes two. Each opens a run of its
    // own, even with no vertices to send.
    material->AddPass(new NoxPass(*material->GetPass(0)));
    mesh.SetMaterial(material);
    mesh.Render();
    EXPECT_EQ(renderer.GetBeginCount(), 2u);
    EXPECT_EQ(renderer.GetVertexCount(), 0u);
}

TEST_F(NoxMeshDrawing, EachPassDrawsTheVerticesAgain)
{
    NoxMesh mesh(&renderer);
    AddQuad(mesh, 0, 0, 1, 1);
    NoxColorMaterial* material = new NoxColorMaterial(&renderer);
    material->AddPass(new NoxPass(*material->GetPass(0)));
    mesh.SetMaterial(material);
    mesh.Render();
    EXPECT_EQ(renderer.GetActivatedPassCount(), 2u);
    // Passes are drawn in list order, so the added one is activated last. Four vertices sent for
    // each of two passes make the eight counted below.
    EXPECT_EQ(renderer.GetLastPass(), material->GetPass(1));
    EXPECT_EQ(renderer.GetBeginCount(), 2u);
    EXPECT_EQ(renderer.GetVertexCount(), 8u);

    // A material without passes draws nothing.
    renderer.ResetCounts();
    // An empty material is not the same as no material: without one the mesh still draws a single
    // run, but with zero passes it draws none.
    material->DeleteAllPasses();
    mesh.Render();
    EXPECT_EQ(renderer.GetBeginCount(), 0u);
}

TEST_F(NoxMeshDrawing, OutlineFollowsTheQuads)
{
    NoxMesh mesh(&renderer);
    AddQuad(mesh, 0, 0, 1, 1);
    mesh.BuildBoundingVolumes();
    mesh.SetRenderBoundingBox(true);
    mesh.Render();
    // One run is for the quad and one for the box outline, with four vertices each. The mesh has
    // no material, so the one activated pass belongs to the outline.
    EXPECT_EQ(renderer.GetBeginCount(), 2u);
    EXPECT_EQ(renderer.GetVertexCount(), 8u);
    EXPECT_EQ(renderer.GetActivatedPassCount(), 1u);

    renderer.ResetCounts();
    mesh.SetRenderBoundingBox(false);
    mesh.Render();
    EXPECT_EQ(renderer.GetBeginCount(), 1u);
}

TEST(NoxMesh, BoundingBoxMaterialIsTakenWhenTheBoxIsDrawnAndGoesBackToTheShelf)
{
    // Declared outside the inner block so that the shelf outlives the mesh and can be read after
    // the mesh is destroyed.
    TestRendererApplication application;
    {
        NoxMesh mesh(&application.renderer);
        AddQuad(mesh, 0, 0, 1, 1);
        mesh.SetMaterial(new NoxColorMaterial(&application.renderer));
        mesh.Render();
        // The mesh's own material was made with new and does not count on the shelf, so any
        // material counted there comes from drawing the box.
        EXPECT_EQ(application.shelf.GetMaterialCount(), 0u) << "no box drawn, no box material";
        mesh.SetRenderBoundingBox(true);
        mesh.Render();
        EXPECT_EQ(application.shelf.GetMaterialCount(), 1u);
    }
    // Destroying the mesh gives up its use of the box material, which leaves the shelf empty
    // again.
    EXPECT_EQ(application.shelf.GetMaterialCount(), 0u);
}
