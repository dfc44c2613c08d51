#include "NoxMesh.h"

#include "NoxAxisAlignedBox.h"
#include "NoxMaterial.h"
#include "NoxRenderer.h"

#include <algorithm>
#include <vector>

NoxMesh::NoxMesh(NoxRenderer* renderer)
    : m_Renderer(renderer), m_Material(nullptr), m_BoundingBox(new NoxAxisAlignedBox(renderer)),
      m_RenderBoundingBox(false)
{
}

NoxMesh::~NoxMesh()
{
    ClearVertices();
    delete m_Material;
    delete m_BoundingBox;
}

void NoxMesh::AddVertex(NoxVertex* vertex)
{
    m_Vertices.Add(vertex);
}

NoxVertex* NoxMesh::RemoveVertex(unsigned int index)
{
    return m_Vertices.Remove(index);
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
    std::vector<NoxVertex*> owned;
    owned.reserve(m_Vertices.GetSize());
    for (unsigned long i = 0; i < m_Vertices.GetSize(); ++i)
        owned.push_back(m_Vertices[i]);
    m_Vertices.Destroy();
    std::sort(owned.begin(), owned.end());
    owned.erase(std::unique(owned.begin(), owned.end()), owned.end());
    for (NoxVertex* vertex : owned)
        delete vertex;
}

void NoxMesh::BuildBoundingVolumes()
{
    m_BoundingBox->Reset();
    for (unsigned long i = 0; i < m_Vertices.GetSize(); ++i)
    {
        if (NoxVertex* vertex = m_Vertices[i])
            m_BoundingBox->Merge(vertex->GetPosition(), true);
    }
    m_BoundingBox->RefreshWorldMaximum();
    m_BoundingBox->RefreshWorldMinimum();
}

float NoxMesh::GetBoundingRadiusSquared() const
{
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
