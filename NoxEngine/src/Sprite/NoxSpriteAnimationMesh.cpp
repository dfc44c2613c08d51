#include "NoxSpriteAnimationMesh.h"

#include "NoxAxisAlignedBox.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxSprite.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxTexture.h"

#include <cmath>

NoxSpriteAnimationMesh::NoxSpriteAnimationMesh(NoxRenderer* renderer)
    : NoxMesh(renderer),
      m_Corners{
          NoxVertex(NoxVector3D(-1.0f, -1.0f, 0.0f), NoxVector2D(0.0f, 0.0f), NoxVector3D(0.0f, 1.0f, 0.0f)),
          NoxVertex(NoxVector3D(-1.0f, 1.0f, 0.0f), NoxVector2D(0.0f, 1.0f), NoxVector3D(0.0f, 1.0f, 0.0f)),
          NoxVertex(NoxVector3D(1.0f, 1.0f, 0.0f), NoxVector2D(1.0f, 1.0f), NoxVector3D(0.0f, 1.0f, 0.0f)),
          NoxVertex(NoxVector3D(1.0f, -1.0f, 0.0f), NoxVector2D(1.0f, 0.0f), NoxVector3D(0.0f, 1.0f, 0.0f))},
      m_Frame(nullptr), m_OwnMaterial(nullptr)
{
    KeepInside(m_Corners, 4);
    for (NoxVertex& corner : m_Corners)
        AddVertex(&corner);
    BuildBoundingVolumes();
    m_OwnMaterial = new NoxColoredTextureMaterial(renderer, nullptr, NoxColor(1.0f, 1.0f, 1.0f, 1.0f));
    SetMaterial(m_OwnMaterial);
}

NoxSpriteAnimationMesh::~NoxSpriteAnimationMesh()
{
    // While the corners still exist: the list must not name them once they are gone.
    ClearVertices();
    // The mesh part deletes the material it holds; ours too when an owner has put another in its place.
    if (GetMaterial() != m_OwnMaterial)
        delete m_OwnMaterial;
}

void NoxSpriteAnimationMesh::SetSpriteAnimationFrame(NoxSpriteAnimationFrame* frame, bool mirrorX, bool mirrorY)
{
    if (!frame || !frame->GetSprite())
        return;
    m_Frame = frame;
    NoxSprite* sprite = frame->GetSprite();
    const NoxVector2D origin = sprite->GetOrigin();
    const NoxVector2D size = sprite->GetDimension();
    const NoxVector2D offset = frame->GetSpriteOffset();
    NoxVector2D textureSize(0.0f, 0.0f);
    if (sprite->GetTexture())
        textureSize = sprite->GetTexture()->GetDimesion();

    const float halfWidth = std::fabs(size.GetX() * 0.5f);
    const float halfHeight = std::fabs(size.GetY() * 0.5f);
    const float inverseWidth = 1.0f / textureSize.GetX();
    const float inverseHeight = 1.0f / textureSize.GetY();

    // Mirroring reads the region from its far corner backwards.
    const float startX = mirrorX ? origin.GetX() + size.GetX() : origin.GetX();
    const float extentX = mirrorX ? -size.GetX() : size.GetX();
    const float startY = mirrorY ? origin.GetY() + size.GetY() : origin.GetY();
    const float extentY = mirrorY ? -size.GetY() : size.GetY();
    const float uA = startX * inverseWidth;
    const float vA = 1.0f - startY * inverseHeight;
    const float uB = (startX + extentX) * inverseWidth;
    const float vB = 1.0f - (startY + extentY) * inverseHeight;

    // The offset turns with the mirror, so a figure facing the other way stands on the other side.
    const float centreX = mirrorX ? -offset.GetX() : offset.GetX();
    const float centreY = mirrorY ? -offset.GetY() : offset.GetY();

    struct Corner
    {
        float x, y, u, v;
    };
    const Corner corners[4] = {{centreX - halfWidth, centreY - halfHeight, uA, vB},
                               {centreX - halfWidth, centreY + halfHeight, uA, vA},
                               {centreX + halfWidth, centreY + halfHeight, uB, vA},
                               {centreX + halfWidth, centreY - halfHeight, uB, vB}};
    // Most frames show the picture of the frame before: the quad and its box are left as they are when the
    // list still holds our own corners, they hold these values and the box is the one fitted to them.
    bool unchanged = GetVertexCount() == 4 && m_Fitted && GetBoundingBox()->GetMinimum() == m_FittedMinimum &&
                     GetBoundingBox()->GetMaximum() == m_FittedMaximum;
    for (unsigned int i = 0; unchanged && i < 4; ++i)
    {
        NoxVertex const& vertex = m_Corners[i];
        NoxVector3D const position = vertex.GetPosition();
        NoxVector2D const uv = vertex.GetUV();
        unchanged = GetVertex(i) == &vertex && position.GetX() == corners[i].x && position.GetY() == corners[i].y &&
                    position.GetZ() == 0.0f && uv.GetX() == corners[i].u && uv.GetY() == corners[i].v;
    }
    if (!unchanged)
    {
        for (unsigned int i = 0; i < 4; ++i)
        {
            NoxVertex* vertex = GetVertex(i);
            vertex->SetPosition(NoxVector3D(corners[i].x, corners[i].y, 0.0f));
            vertex->SetUV(NoxVector2D(corners[i].u, corners[i].v));
        }
        BuildBoundingVolumes();
        m_Fitted = true;
        m_FittedMinimum = GetBoundingBox()->GetMinimum();
        m_FittedMaximum = GetBoundingBox()->GetMaximum();
    }
    // An owner may have given the quad a material of another kind (a label's plain colour).
    NoxColoredTextureMaterial* material = GetMaterial() == m_OwnMaterial
                                              ? m_OwnMaterial
                                              : dynamic_cast<NoxColoredTextureMaterial*>(GetMaterial());
    if (material && material->GetPassCount() > 0 && !material->Shows(sprite->GetTexture()))
        material->SetTexture(sprite->GetTexture());
}

void NoxSpriteAnimationMesh::Render()
{
    // A quad without a picture has no face (a plain dot otherwise); its outline shows when asked for.
    if (m_Frame == nullptr && GetMaterial() == m_OwnMaterial)
    {
        if (GetRenderBoundingBox())
            GetBoundingBox()->Render();
        return;
    }
    NoxMesh::Render();
}
