#pragma once

#include "BrAIState.h"

// Runs the enemy off the screen along x, then disables and hides it (it is not deleted).
class BrAIStateRunAway : public BrAIState
{
public:
    explicit BrAIStateRunAway(BrEnemy* owner);
    BrAIStateRunAway(BrAIStateRunAway const&) = delete;
    BrAIStateRunAway& operator=(BrAIStateRunAway const&) = delete;
    ~BrAIStateRunAway() override;

    // Drops every steering behaviour of the enemy and runs with its run-away behaviour alone.
    void Enter() override;
    void Update(float dt) override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
};
