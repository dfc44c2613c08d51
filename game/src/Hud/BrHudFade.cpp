/*
 * Fades an asset through the alpha of its mesh's coloured texture material, resetting the colour
 * to white; assets without one are left alone.
 */
#include "BrHudFade.h"

#include "NoxColoredTextureMaterial.h"
#include "NoxGameAsset.h"
#include "NoxMesh.h"

namespace
{
NoxColoredTextureMaterial* TintOf(NoxGameAsset const* asset)
{
    NoxMesh* mesh = asset != nullptr ? asset->GetMesh() : nullptr;
    return mesh != nullptr ? dynamic_cast<NoxColoredTextureMaterial*>(mesh->GetMaterial()) : nullptr;
}
} // namespace

void BrHudFade::SetOpacity(NoxGameAsset* asset, float opacity)
{
    if (NoxColoredTextureMaterial* material = TintOf(asset))
        material->SetColor(NoxColor(1.0f, 1.0f, 1.0f, opacity));
}

float BrHudFade::GetOpacity(NoxGameAsset const* asset)
{
    NoxColoredTextureMaterial const* material = TintOf(asset);
    // No alpha is negative, so -1 marks an asset without such a material.
    return material != nullptr ? material->GetColor().GetAlpha() : -1.0f;
}
