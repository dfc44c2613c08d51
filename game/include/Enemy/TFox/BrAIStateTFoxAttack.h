#pragma once

#include "BrAIStatePursueAndPunch.h"

// The TFox closes in on the nearest hero and strikes whoever is within reach on his line.
class BrAIStateTFoxAttack final : public BrAIStatePursueAndPunch
{
public:
    static constexpr float PURSUIT_OFFSET_MARGIN = 20.0f; // world units under the Hit1 reach
    static constexpr int STRIKE_PRIORITY = 5;

    explicit BrAIStateTFoxAttack(BrEnemy* owner, int priority = 0);
    ~BrAIStateTFoxAttack() override;

    // Each attack costs him some of his thirst.
    void Enter() override;

private:
    BrSteeringBehaviorPursuitOffset* GetPursuit() const override;
    void TargetLost() override;
    void PunchEnded() override;
    // Between his blow's start and end; a blow asked for and not yet begun is asked for again.
    bool IsPunching() const override;
};
