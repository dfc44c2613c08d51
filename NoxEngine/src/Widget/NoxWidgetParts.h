#pragma once

// What the interface widgets share: reaching the application's services from an object of the tree,
// the plain-colour material of their quad, and quads rebuilt from extents.

#include "NoxApplication.h"
#include "NoxAxisAlignedBox.h"
#include "NoxColorMaterial.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetManager.h"
#include "NoxMaterialShelf.h"
#include "NoxMesh.h"
#include "NoxVector2D.h"
#include "NoxVertex.h"

namespace widgetparts
{
inline NoxApplication* ApplicationOf(NoxGameAsset const* asset)
{
    NoxGameAssetManager* manager = asset != nullptr ? asset->GetGameAssetManager() : nullptr;
    return manager != nullptr ? manager->GetApplication() : nullptr;
}

inline NoxRenderer* RendererOf(NoxGameAsset const* asset)
{
    NoxApplication* application = ApplicationOf(asset);
    return application != nullptr ? application->GetRenderer() : nullptr;
}

inline NoxTimerManager* TimerManagerOf(NoxGameAsset const* asset)
{
    NoxApplication* application = ApplicationOf(asset);
    return application != nullptr ? application->GetTimerManager() : nullptr;
}

// A new colour material from the application's shelf, set on the asset's mesh. An object without an
// application has no shelf to ask: it fails as a shelf without renderer does.
inline NoxColorMaterial* GiveColorMaterial(NoxGameAsset* asset, NoxColor const& color)
{
    NoxApplication* application = ApplicationOf(asset);
    NoxMaterialShelf* shelf = application != nullptr ? application->GetMaterialShelf() : nullptr;
    NoxMaterialShelf::CheckReady(shelf);
    NoxColorMaterial* material = shelf->CreateColorMaterial();
    material->SetColor(color);
    asset->GetMesh()->SetMaterial(material);
    return material;
}

// Hands the mesh's material back to the shelf that made it, so the shelf keeps no pointer to a deleted
// material. Once the shelf is gone (shutdown deletes it before the objects), the mesh deletes it.
inline void GiveBackColorMaterial(NoxGameAsset* asset)
{
    NoxMesh* mesh = asset->GetMesh();
    NoxApplication* application = ApplicationOf(asset);
    NoxMaterialShelf* shelf = application != nullptr ? application->GetMaterialShelf() : nullptr;
    if (mesh == nullptr || shelf == nullptr || mesh->GetMaterial() == nullptr)
        return;
    NoxMaterial* material = mesh->GetMaterial();
    shelf->DeleteMaterial(material);
    if (material == nullptr)
        mesh->SetMaterial(nullptr);
}

inline NoxColorMaterial* ColorMaterialOf(NoxGameAsset const* asset)
{
    NoxMesh* mesh = asset != nullptr ? asset->GetMesh() : nullptr;
    return mesh != nullptr ? dynamic_cast<NoxColorMaterial*>(mesh->GetMaterial()) : nullptr;
}

// World extents of the asset's mesh box; 0 without a mesh.
inline float WidthOf(NoxGameAsset const* asset)
{
    NoxMesh* mesh = asset->GetMesh();
    if (mesh == nullptr)
        return 0.0f;
    NoxAxisAlignedBox const* box = mesh->GetBoundingBox();
    return box->GetWorldMaximum().GetX() - box->GetWorldMinimum().GetX();
}

inline float HeightOf(NoxGameAsset const* asset)
{
    NoxMesh* mesh = asset->GetMesh();
    if (mesh == nullptr)
        return 0.0f;
    NoxAxisAlignedBox const* box = mesh->GetBoundingBox();
    return box->GetWorldMaximum().GetY() - box->GetWorldMinimum().GetY();
}

// The position of one vertex of the asset's mesh; the origin when there is no such vertex.
inline NoxVector3D VertexOf(NoxGameAsset const* asset, unsigned int index)
{
    NoxMesh* mesh = asset->GetMesh();
    NoxVertex* vertex = mesh != nullptr ? mesh->GetVertex(index) : nullptr;
    return vertex != nullptr ? vertex->GetPosition() : NoxVector3D(0.0f, 0.0f, 0.0f);
}

// Replaces the mesh's vertices by the quad left..right, bottom..top, corners in the order bottom-left,
// top-left, top-right, bottom-right, and fits the box to it.
inline void SetQuad(NoxMesh* mesh, float left, float right, float bottom, float top)
{
    NoxVector2D const uv(0.0f, 0.0f);
    NoxVector3D const normal(0.0f, 1.0f, 0.0f);
    NoxVertex const corners[4] = {NoxVertex(NoxVector3D(left, bottom, 0.0f), uv, normal),
                                  NoxVertex(NoxVector3D(left, top, 0.0f), uv, normal),
                                  NoxVertex(NoxVector3D(right, top, 0.0f), uv, normal),
                                  NoxVertex(NoxVector3D(right, bottom, 0.0f), uv, normal)};
    mesh->SetQuad(corners);
    mesh->BuildBoundingVolumes();
}

// The children whose local z lies below the parent's (front false), or the others (front true).
inline void RenderChildren(NoxGameAsset* parent, bool front)
{
    const float z = parent->GetPosition().GetZ();
    for (unsigned int i = 0; i < parent->GetChildCount(); ++i)
    {
        NoxGameAsset* child = parent->GetChild(i);
        if ((child->GetPosition().GetZ() >= z) == front)
            child->Render();
    }
}
} // namespace widgetparts
