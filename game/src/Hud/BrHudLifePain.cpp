/*
 * Pulses a sprite's opacity along a sine until DURATION has passed, then leaves the last value
 * standing.
 */
#include "BrHudLifePain.h"

#include "BrHudFade.h"

#include <cmath>

BrHudLifePain::BrHudLifePain() : m_fTime(0.0f) {}

BrHudLifePain::~BrHudLifePain() = default;

void BrHudLifePain::Create(BrHudLifePainDesc* desc)
{
    BrGameAsset::Create(desc);
    m_fTime = 0.0f;
}

void BrHudLifePain::Update(float dt)
{
    BrGameAsset::Update(dt);
    if (m_fTime >= DURATION)
        return;
    m_fTime += dt;
    // Maps the sine from -1..1 to 0..1, so the pulse starts near 0.5.
    float const alpha = (std::sin(m_fTime * PULSATION) + 1.0f) * 0.5f;
    BrHudFade::SetOpacity(this, alpha);
}

void BrHudLifePain::Render()
{
    BrGameAsset::Render();
}

void BrHudLifePain::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrHudLifePain::RenderElements() const
{
    BrGameAsset::RenderElements();
}
