#pragma once

#include "BrGameAsset.h"
#include "NoxGameAssetHandle.h"

struct BrSpotLightOriginDesc;
class BrSpotLight;
class NoxMessage;

// The lamp end of a spot light: a marker where the lamp hangs, seen only in the editor. While it is
// linked to a light, the light draws its beam from here.
class BrSpotLightOrigin : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    BrSpotLightOrigin();
    ~BrSpotLightOrigin() override;

    void Update(float dt) override; // dt in seconds
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;
    // NoxRendererException when the material shelf has no renderer.
    virtual void Create(BrSpotLightOriginDesc* desc);

    // The light reads null once it has been deleted.
    void SetSpotLight(BrSpotLight* light);
    BrSpotLight* GetSpotLight() const;

private:
    NoxGameAssetHandle m_SpotLight;
};
