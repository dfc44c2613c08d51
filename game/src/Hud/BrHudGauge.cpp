/*
 * Builds life gauges and sets how much of them shows. Create makes a flat rectangle from a
 * sprite's part of its texture and gives it a BrLifeBarMaterial, which SetFraction and GetFraction
 * later look up on the mesh. Create also counts a use of the sprite, which the gauge's owner gives
 * back through ReleaseSprite.
 */
#include "BrHudGauge.h"

#include "BrLifeBarMaterial.h"
#include "NoxApplication.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxInvalidSpriteException.h"
#include "NoxMesh.h"
#include "NoxSprite.h"
#include "NoxSpriteManager.h"
#include "NoxTexture.h"

#include <cmath>

NoxGameAsset* BrHudGauge::Create(NoxGameAssetManager* manager, NoxUnicode const& type, NoxUnicode const& spriteName)
{
    NoxGameAssetDesc desc;
    desc.m_Type = type;
    NoxGameAsset* gauge = manager->CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc);
    NoxApplication* application = manager->GetApplication();
    NoxRenderer* renderer = application != nullptr ? application->GetRenderer() : nullptr;
    if (gauge->GetMesh() == nullptr)
        gauge->SetMesh(new NoxMesh(renderer));
    NoxSpriteManager* sprites = application != nullptr ? application->GetSpriteManager() : nullptr;
    // Without a sprite the caller still gets a gauge it can place and add as a child, but no life
    // bar material is made for it here.
    if (sprites == nullptr)
        return gauge;
    NoxSprite* sprite = nullptr;
    try
    {
        sprite = sprites->ImportSprite(spriteName);
    }
    catch (NoxInvalidSpriteException const&)
    {
        return gauge;
    }
    if (sprite == nullptr)
        return gauge;
    sprite->AddUser();

    NoxVector2D const dimension = sprite->GetDimension();
    NoxVector2D const origin = sprite->GetOrigin();
    NoxTexture* texture = sprite->GetTexture();
    NoxVector2D const size = texture != nullptr ? texture->GetDimesion() : NoxVector2D(1.0f, 1.0f);
    // A size of zero would divide by zero below.
    float const textureWidth = size.GetX() > 0.0f ? size.GetX() : 1.0f;
    float const textureHeight = size.GetY() > 0.0f ? size.GetY() : 1.0f;
    // Half sizes put the rectangle's centre at the asset's origin: a 200 by 20 sprite spans -100
    // to 100 and -10 to 10.
    float const w = std::fabs(dimension.GetX() * 0.5f);
    float const h = std::fabs(dimension.GetY() * 0.5f);
    float const u0 = origin.GetX() / textureWidth;
    float const u1 = (origin.GetX() + dimension.GetX()) / textureWidth;
    // Image rows run downwards, texture coordinates upwards.
    float const vTop = 1.0f - origin.GetY() / textureHeight;
    // In a texture 256 high, a sprite starting at row 64 and 32 rows tall gets a top of 0.75 and a
    // bottom of 0.625.
    float const vBottom = 1.0f - (origin.GetY() + dimension.GetY()) / textureHeight;

    NoxMesh* mesh = gauge->GetMesh();
    NoxVector3D const normal(0.0f, 1.0f, 0.0f);
    mesh->AddVertex(new NoxVertex(NoxVector3D(-w, -h, 0.0f), NoxVector2D(u0, vBottom), normal));
    mesh->AddVertex(new NoxVertex(NoxVector3D(-w, h, 0.0f), NoxVector2D(u0, vTop), normal));
    mesh->AddVertex(new NoxVertex(NoxVector3D(w, h, 0.0f), NoxVector2D(u1, vTop), normal));
    mesh->AddVertex(new NoxVertex(NoxVector3D(w, -h, 0.0f), NoxVector2D(u1, vBottom), normal));
    mesh->BuildBoundingVolumes();
    auto* material = new BrLifeBarMaterial(renderer, texture);
    // The material needs the sprite's own limits, as the sprite may fill only part of the texture.
    material->SetUVRect(u0, vBottom, u1, vTop);
    mesh->SetMaterial(material);
    return gauge;
}

void BrHudGauge::SetFraction(NoxGameAsset* gauge, float fraction)
{
    NoxMesh* mesh = gauge != nullptr ? gauge->GetMesh() : nullptr;
    if (auto* material = mesh != nullptr ? dynamic_cast<BrLifeBarMaterial*>(mesh->GetMaterial()) : nullptr)
        material->SetShowPercentage(fraction);
}

float BrHudGauge::GetFraction(NoxGameAsset const* gauge)
{
    NoxMesh* mesh = gauge != nullptr ? gauge->GetMesh() : nullptr;
    auto* material = mesh != nullptr ? dynamic_cast<BrLifeBarMaterial*>(mesh->GetMaterial()) : nullptr;
    // Tells a gauge without the material, -1, from an empty one, 0.
    return material != nullptr ? material->GetShowPercentage() : -1.0f;
}

float BrHudGauge::Fraction(int current, int initial)
{
    // The casts avoid integer division, which would turn 30 / 40 into 0 instead of 0.75. The
    // result is not clamped.
    return initial != 0 ? static_cast<float>(current) / static_cast<float>(initial) : 0.0f;
}

void BrHudGauge::ReleaseSprite(NoxApplication* application, NoxUnicode const& spriteName)
{
    NoxSpriteManager* sprites = application != nullptr ? application->GetSpriteManager() : nullptr;
    NoxSprite* sprite = sprites != nullptr ? sprites->GetSprite(spriteName) : nullptr;
    // The count is checked first so that it cannot drop below zero when no use was recorded.
    if (sprite != nullptr && sprite->GetUserCount() > 0)
        sprite->RemoveUser();
}
