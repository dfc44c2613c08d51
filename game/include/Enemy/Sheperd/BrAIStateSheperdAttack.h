#pragma once

#include "BrAIStatePursueAndPunch.h"

// The Sheperd closes in on the nearest hero, keeping just inside its reach, and punches the first hero in
// reach on its depth line. When the punch ends it is hurt (the punch landed) or runs (it missed).
class BrAIStateSheperdAttack final : public BrAIStatePursueAndPunch
{
public:
    static constexpr float PURSUIT_INSIDE_REACH = 10.0f; // world units short of the first punch's reach

    explicit BrAIStateSheperdAttack(BrEnemy* owner);
    ~BrAIStateSheperdAttack() override;

private:
    BrSteeringBehaviorPursuitOffset* GetPursuit() const override;
    void TargetLost() override;
    void PunchEnded() override;
};
