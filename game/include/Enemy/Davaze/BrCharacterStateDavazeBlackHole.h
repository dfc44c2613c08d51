#pragma once

#include "BrCharacterState.h"

// Davaze conjures the vortex; his AI makes it when the animation ends. It never ends by itself.
class BrCharacterStateDavazeBlackHole : public BrCharacterState
{
public:
    explicit BrCharacterStateDavazeBlackHole(BrCharacter* davaze, int priority = 0);
    ~BrCharacterStateDavazeBlackHole() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    bool IsHeldByAI() const override { return true; }
};
