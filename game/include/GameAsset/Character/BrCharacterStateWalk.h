#pragma once

#include "BrCharacterState.h"

// The walk state.
// Minimal stand-in until the shared character states are built: it does nothing.
class BrCharacterStateWalk : public BrCharacterState
{
public:
    explicit BrCharacterStateWalk(BrCharacter* character) : BrCharacterState(character) {}

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
