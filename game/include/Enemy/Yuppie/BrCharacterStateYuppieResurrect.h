#pragma once

#include "BrCharacterState.h"

// The move with which the Yuppie revives an ally; the resurrection AI state revives at its end.
class BrCharacterStateYuppieResurrect : public BrCharacterState
{
public:
    explicit BrCharacterStateYuppieResurrect(BrCharacter* character);
    BrCharacterStateYuppieResurrect(BrCharacter* character, int priority);
    ~BrCharacterStateYuppieResurrect() override;

    void Enter() override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    // Ends only when the AI state that asked for it says so.
    bool IsHeldByAI() const override { return true; }
};
