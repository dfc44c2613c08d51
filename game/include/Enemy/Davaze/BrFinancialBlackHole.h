#pragma once

#include "BrDrainingHazard.h"

struct BrFinancialBlackHoleDesc;

// Davaze's vortex: for its life it pulls the heroes within its radius towards its centre, never out of
// the street's walkable band, and drains those within its core. It touches no enemy and sends nothing.
class BrFinancialBlackHole : public BrDrainingHazard
{
public:
    using BrDrainingHazard::Create;

    static constexpr float CORE_RADIUS = 50.0f; // world units, strictly within

    BrFinancialBlackHole();
    ~BrFinancialBlackHole() override;

    // Hidden and inert; its sound and start animation play.
    virtual void Create(BrFinancialBlackHoleDesc* desc);
    // Life in seconds, reach and pull speed in world units (per second), drain in hit points per second.
    void Spawn(float life, float radius, float pullSpeed, float drainRate);

    float GetRadius() const { return m_Radius; }
    float GetPullSpeed() const { return m_PullSpeed; }

protected:
    void ActOn(BrPlayer* player, float dt) override;

private:
    float m_Radius;    // world units
    float m_PullSpeed; // world units per second
};
