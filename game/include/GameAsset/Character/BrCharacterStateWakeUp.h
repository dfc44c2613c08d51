#pragma once

#include "BrCharacterState.h"

// The get-up state.
// Minimal stand-in until the shared character states are built: it does nothing.
class BrCharacterStateWakeUp : public BrCharacterState
{
public:
    explicit BrCharacterStateWakeUp(BrCharacter* character) : BrCharacterState(character) {}

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
