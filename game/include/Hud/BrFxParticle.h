#pragma once

#include "BrFxParticleDesc.h"
#include "BrGameAsset.h"

// A pooled sprite thrown with a velocity, pulled down by gravity and retired after its life time. Its
// ground anchor stays on the line where it started while the picture flies in an arc above it.
class BrFxParticle : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    BrFxParticle();
    ~BrFxParticle() override;

    // Flies while alive; at the end of its life it is disabled and leaves the world root.
    void Update(float dt) override;
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;

    // A new particle is free (not alive).
    virtual void Create(BrFxParticleDesc* desc);

    bool IsAlive() const { return m_fCurrentLifeTime < m_fMaxLifeTime; }
    void SetMaxLifeTime(float seconds) { m_fMaxLifeTime = seconds; }
    void SetCurrentLifeTime(float seconds) { m_fCurrentLifeTime = seconds; }
    float GetMaxLifeTime() const { return m_fMaxLifeTime; }
    float GetCurrentLifeTime() const { return m_fCurrentLifeTime; }

private:
    float m_fCurrentLifeTime; // seconds flown
    float m_fMaxLifeTime;     // seconds it may fly
};
