#pragma once

#include "BrAIStatePursueAndPunch.h"

// FRedore's punch: he closes in on the nearest hero to just inside his first reach, throws the shared first
// punch at the first hero it reaches with his cry, then stands and decides again.
class BrAIStateFRedoreAttack1 final : public BrAIStatePursueAndPunch
{
public:
    static constexpr float PURSUIT_INSIDE_REACH = 10.0f; // world units short of the first punch's reach

    explicit BrAIStateFRedoreAttack1(BrEnemy* owner);
    ~BrAIStateFRedoreAttack1() override;

    // The pursuit goes only after a hero there is.
    void Enter() override;
    void Update(float dt) override;

private:
    BrSteeringBehaviorPursuitOffset* GetPursuit() const override;
    void TargetLost() override;
    void PunchEnded() override;
};
