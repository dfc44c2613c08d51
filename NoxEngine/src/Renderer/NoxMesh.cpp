/*
 * Holds a list of vertex pointers with a material and a bounding box, and draws the list as quads
 * once per material pass. The mesh deletes its vertices and material, except vertices inside the
 * one array range named by KeepInside, which belong to someone else. Removing, clearing and
 * refitting all respect that split. The bounding box does not follow vertex changes by itself:
 * BuildBoundingVolumes must run again after them.
 */
#include "NoxMesh.h"

#include "NoxAxisAlignedBox.h"
#include "NoxMaterial.h"
#include "NoxRenderer.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
// Most meshes are one quad: a list up to this long is sorted on the stack.
constexpr unsigned long kShortVertexList = 16;
// Grows the vertex list four slots at a time.
constexpr uint32_t kVertexGranule = 4;
} // namespace

NoxMesh::NoxMesh(NoxRenderer* renderer)
    : m_Renderer(renderer), m_Vertices(kVertexGranule), m_InsideFirst(nullptr), m_InsideEnd(nullptr),
      m_Material(nullptr), m_Box(renderer), m_BoundingBox(&m_Box), m_RenderBoundingBox(false)
{
}

NoxMesh::~NoxMesh()
{
    ClearVertices();
    delete m_Material;
}

void NoxMesh::AddVertex(NoxVertex* vertex)
{
    m_Vertices.Add(vertex);
}

NoxVertex* NoxMesh::RemoveVertex(unsigned int index)
{
    NoxVertex* vertex = m_Vertices.Remove(index);
    // A vertex in the kept range is returned as a heap copy, so the caller never gets a pointer
    // into that array. An empty slot returns null.
    return IsKeptInside(vertex) ? new NoxVertex(*vertex) : vertex;
}

NoxVertex* NoxMesh::GetVertex(unsigned int index) const
{
    return m_Vertices[index];
}

unsigned int NoxMesh::GetVertexCount() const
{
    return static_cast<unsigned int>(m_Vertices.GetSize());
}

void NoxMesh::ClearVertices()
{
    // The same vertex may sit in the list more than once; it must be deleted only once.
    const unsigned long count = m_Vertices.GetSize();
    NoxVertex* shortList[kShortVertexList];
    std::vector<NoxVertex*> longList;
    NoxVertex** owned = shortList;
    if (count > kShortVertexList)
    {
        longList.resize(count);
        owned = longList.data();
    }
    unsigned long kept = 0;
    for (unsigned long i = 0; i < count; ++i)
    {
        NoxVertex* vertex = m_Vertices[i];
        // Empty slots and vertices of the kept range are left out of the deletion.
        if (vertex != nullptr && !IsKeptInside(vertex))
            owned[kept++] = vertex;
    }
    m_Vertices.Destroy();
    // Sorting puts equal pointers side by side, which std::unique needs: a, b, a becomes a, a, b,
    // then a, b, and two deletes follow.
    std::sort(owned, owned + kept, std::less<NoxVertex*>());
    NoxVertex** end = std::unique(owned, owned + kept);
    for (NoxVertex** vertex = owned; vertex != end; ++vertex)
        delete *vertex;
}

void NoxMesh::SetQuad(NoxVertex const (&corners)[4])
{
    // Reuse needs four slots, none empty and no two the same; with a shared vertex, a later corner
    // would overwrite an earlier one.
    bool distinct = m_Vertices.GetSize() == 4;
    for (unsigned int i = 0; distinct && i < 4; ++i)
    {
        distinct = m_Vertices[i] != nullptr;
        for (unsigned int j = 0; distinct && j < i; ++j)
            distinct = m_Vertices[i] != m_Vertices[j];
    }
    if (distinct)
    {
        // A quad refitted every frame keeps its vertices instead of replacing them.
        for (unsigned int i = 0; i < 4; ++i)
            *m_Vertices[i] = corners[i];
        return;
    }
    ClearVertices();
    for (NoxVertex const& corner : corners)
        AddVertex(new NoxVertex(corner));
}

void NoxMesh::KeepInside(NoxVertex const* first, unsigned int count)
{
    // Only the addresses are stored, so the array must stay in place while the mesh lists its
    // vertices. A second call replaces the first range.
    m_InsideFirst = first;
    m_InsideEnd = first + count;
}

bool NoxMesh::IsKeptInside(NoxVertex const* vertex) const
{
    std::less<NoxVertex const*> before;
    // The end is excluded: with a count of 4, first + 3 is inside and first + 4 is not. Equal
    // ends, as before any KeepInside, hold nothing. std::less orders pointers even from unrelated
    // allocations, which a plain < does not promise.
    return vertex != nullptr && !before(vertex, m_InsideFirst) && before(vertex, m_InsideEnd);
}

void NoxMesh::BuildBoundingVolumes()
{
    // Reset comes first so that the old extent does not linger; the world corners are refreshed
    // once all positions are merged.
    m_BoundingBox->Reset();
    for (unsigned long i = 0; i < m_Vertices.GetSize(); ++i)
    {
        if (NoxVertex* vertex = m_Vertices[i])
            m_BoundingBox->Merge(vertex->GetPosition(), false);
    }
    m_BoundingBox->RefreshWorldMaximum();
    m_BoundingBox->RefreshWorldMinimum();
}

float NoxMesh::GetBoundingRadiusSquared() const
{
    // The larger squared distance from the box's position to its two world corners: 4 and 9 give
    // 9. Compare it with squared distances only.
    const NoxVector3D position = m_BoundingBox->GetPosition();
    const float toMinimum = (m_BoundingBox->GetWorldMinimum() - position).LengthSquared();
    const float toMaximum = (m_BoundingBox->GetWorldMaximum() - position).LengthSquared();
    return toMinimum > toMaximum ? toMinimum : toMaximum;
}

void NoxMesh::DrawVertices()
{
    m_Renderer->Begin(NOX_RENDER_QUADS);
    for (unsigned long i = 0; i < m_Vertices.GetSize(); ++i)
    {
        // Quads take vertices four at a time in list order, so a skipped empty slot shifts the
        // grouping of those after it.
        if (NoxVertex* vertex = m_Vertices[i])
            m_Renderer->Vertex(vertex);
    }
    m_Renderer->End();
}

void NoxMesh::Render()
{
    if (m_Renderer != nullptr)
    {
        if (m_Material == nullptr)
        {
            DrawVertices();
        }
        else
        {
            // The whole list is sent again for each pass; a material with no passes draws nothing,
            // while no material at all draws once.
            for (unsigned int pass = 0; pass < m_Material->GetPassCount(); ++pass)
            {
                m_Material->ActivatePass(pass);
                DrawVertices();
            }
        }
    }
    if (m_RenderBoundingBox)
        m_BoundingBox->Render();
}
