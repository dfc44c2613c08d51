/*
 * Marks the point from which a spot light's beam starts. It adds no behaviour of its own per
 * frame: the light reads this object's position when it builds the beam. The link back to the
 * light is a handle, so it does not own the light.
 */
#include "BrSpotLightOrigin.h"

#include "BrSpotLight.h"
#include "BrSpotLightOriginDesc.h"
#include "NoxApplication.h"
#include "NoxColor.h"
#include "NoxGameAssetManager.h"
#include "NoxMesh.h"

BrSpotLightOrigin::BrSpotLightOrigin() = default;

BrSpotLightOrigin::~BrSpotLightOrigin() = default;

void BrSpotLightOrigin::Create(BrSpotLightOriginDesc* desc)
{
    BrGameAsset::Create(desc);
    SetShelfMeshMaterial(NoxColor(255, 255, 60, 100));
    SetScale(NoxVector3D(20.0f, 20.0f, 20.0f));
    SetIsEnabledInGame(true);
    // Hidden in play, so the coloured marker does not show there; the object itself stays enabled.
    SetIsVisibleInGame(false);
}

void BrSpotLightOrigin::Update(float dt)
{
    BrGameAsset::Update(dt);
}

void BrSpotLightOrigin::Render()
{
    BrGameAsset::Render();
}

void BrSpotLightOrigin::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrSpotLightOrigin::RenderElements() const
{
    BrGameAsset::RenderElements();
}

void BrSpotLightOrigin::SetSpotLight(BrSpotLight* light)
{
    m_SpotLight = NoxGameAssetHandle(light);
}

BrSpotLight* BrSpotLightOrigin::GetSpotLight() const
{
    return m_SpotLight.GetAs<BrSpotLight>();
}
