#pragma once

#include "BrAIStatePursueAndPunch.h"
#include "NoxGameAssetHandle.h"

// FatCat walks up to just inside his reach beside the hero he was circling and throws the shared first
// punch; then he thinks again.
class BrAIStateFatCatHit final : public BrAIStatePursueAndPunch
{
public:
    static constexpr float PURSUIT_INSIDE_REACH = 10.0f; // world units short of the first punch's reach

    BrAIStateFatCatHit(BrEnemy* owner, BrPlayer* target);
    ~BrAIStateFatCatHit() override;

    // The hero becomes FatCat's front target, and the one he walks up to.
    void Enter() override;

private:
    BrSteeringBehaviorPursuitOffset* GetPursuit() const override;
    void TargetLost() override;
    void PunchEnded() override;

    NoxGameAssetHandle m_Target;
};
