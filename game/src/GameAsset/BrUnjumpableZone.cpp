/*
 * Gives the zone's textured mesh a white with zero alpha and its collision zone a half-transparent
 * blue, and fits its vertices to that collision zone.
 */
#include "BrUnjumpableZone.h"

#include "BrCollisionZone.h"
#include "BrUnjumpableZoneDesc.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxMesh.h"

BrUnjumpableZone::BrUnjumpableZone()
{
    AddKinds(KIND);
}

BrUnjumpableZone::~BrUnjumpableZone() = default;

void BrUnjumpableZone::Create(BrUnjumpableZoneDesc* desc)
{
    BrGameAsset::Create(desc);
    // Without a mesh, or with another kind of material, the recolouring is skipped.
    if (auto* material = GetMesh() != nullptr
                             ? dynamic_cast<NoxColoredTextureMaterial*>(GetMesh()->GetMaterial())
                             : nullptr)
        material->SetColor(NoxColor(1.0f, 1.0f, 1.0f, 0.0f));
    GetPerspectiveCollisionZone()->SetRenderColor(NoxColor(0.0f, 0.0f, 1.0f, 0.5f));
}

void BrUnjumpableZone::ComputeVertices()
{
    FitToPerspectiveCollisionZone();
}
