#pragma once

#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"

// Creation parameters of a BrHudLifePain: its sprite is the start animation.
using BrHudLifePainDesc = BrGameAssetDesc;

// A short flash over a gauge: it blinks five times a second for one second, then waits for its panel to
// remove it.
class BrHudLifePain : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    static constexpr float DURATION = 1.0f;      // seconds
    static constexpr float PULSATION = 31.415928f; // radians per second: five blinks a second

    BrHudLifePain();
    ~BrHudLifePain() override;

    void Create(BrHudLifePainDesc* desc) override;
    void Update(float dt) override;
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;

    bool HasFinished() const { return m_fTime >= DURATION; }
    float GetTime() const { return m_fTime; }

private:
    float m_fTime; // seconds since Create
};
