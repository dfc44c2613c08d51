#pragma once

#include "NoxGameAssetDesc.h"

// Creation parameters of a NoxMovingGameAsset. Speeds in world units per second.
struct NoxMovingGameAssetDesc : public NoxGameAssetDesc
{
    NoxMovingGameAssetDesc();
    NoxMovingGameAssetDesc(NoxMovingGameAssetDesc const& other) = default;
    NoxMovingGameAssetDesc& operator=(NoxMovingGameAssetDesc const& other) = default;
    ~NoxMovingGameAssetDesc();

    float m_Mass;        // divides the steering force; must not be 0
    float m_MaxSpeed;    // units per second
    float m_MaxForce;    // kept for the game; the force is not limited by it
    float m_MaxTurnRate; // seconds for a half turn, scaled by the angle to turn
    float m_MinSpeed;    // units per second; slower velocities snap to rest
};
