#pragma once

#include "BrAIState.h"

// The scooter rider waits until he stands idle and enabled, then charges (whatever his AI switch says).
class BrAIStateFratboyVespaIdle final : public BrAIState
{
public:
    explicit BrAIStateFratboyVespaIdle(BrEnemy* owner);
    ~BrAIStateFratboyVespaIdle() override;

    void Enter() override {}
    void Update(float dt) override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
};
