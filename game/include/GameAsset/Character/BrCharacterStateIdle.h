#pragma once

#include "BrCharacterState.h"

// The idle state, the first state of every character.
// Minimal stand-in until the shared character states are built: it does nothing.
class BrCharacterStateIdle : public BrCharacterState
{
public:
    explicit BrCharacterStateIdle(BrCharacter* character) : BrCharacterState(character) {}

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
