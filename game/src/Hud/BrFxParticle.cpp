/*
 * Ages a launched particle and lets it rise and fall under gravity through its ground offset,
 * until its lifetime ends and it leaves the world. Creation, rendering and messages go to the base
 * classes.
 */
#include "BrFxParticle.h"

#include "BrGameConstants.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"

BrFxParticle::BrFxParticle() : m_fCurrentLifeTime(0.0f), m_fMaxLifeTime(0.0f) {}

BrFxParticle::~BrFxParticle() = default;

void BrFxParticle::Create(BrFxParticleDesc* desc)
{
    BrGameAsset::Create(desc);
    m_fCurrentLifeTime = 0.0f;
    m_fMaxLifeTime = 0.0f;
}

void BrFxParticle::Update(float dt)
{
    BrGameAsset::Update(dt);
    if (!IsAlive())
        return;
    m_fCurrentLifeTime += dt;
    NoxVector3D velocity = GetVelocity();
    // Velocity changes first, and the height then moves by the new value.
    velocity.SetY(velocity.GetY() - BrGameConstants::GRAVITY * dt);
    SetVelocity(velocity);
    SetGroundOffset(GetGroundOffset() + velocity.GetY() * dt);
    if (m_fMaxLifeTime <= m_fCurrentLifeTime)
    {
        SetEnabled(false, true);
        // Removed from its parent but not deleted, so the generator can launch it again.
        if (NoxGameAsset* parent = GetParent())
            parent->RemoveChild(this);
    }
}

void BrFxParticle::Render()
{
    BrGameAsset::Render();
}

void BrFxParticle::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrFxParticle::RenderElements() const
{
    BrGameAsset::RenderElements();
}
