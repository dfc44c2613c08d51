#pragma once

#include "BrCharacterState.h"

// Davaze, turned to the nearest hero, throws burning banknotes to the fire's sound; his AI drops the
// patches. It never ends by itself.
class BrCharacterStateDavazeBurningMoney : public BrCharacterState
{
public:
    explicit BrCharacterStateDavazeBurningMoney(BrCharacter* davaze, int priority = 0);
    ~BrCharacterStateDavazeBurningMoney() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    bool IsHeldByAI() const override { return true; }
};
