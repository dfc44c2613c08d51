#pragma once

#include "BrCharacterState.h"

// The Yuppie's hurricane spin; the AI state that asked for it ends it when the animation ends.
class BrCharacterStateYuppieRicane : public BrCharacterState
{
public:
    explicit BrCharacterStateYuppieRicane(BrCharacter* character);
    BrCharacterStateYuppieRicane(BrCharacter* character, int priority);
    ~BrCharacterStateYuppieRicane() override;

    void Enter() override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    // Ends only when the AI state that asked for it says so.
    bool IsHeldByAI() const override { return true; }
};
