#pragma once

#include "BrCharacterState.h"

// The fall into a pit.
// Minimal stand-in until the shared character states are built: it does nothing.
class BrCharacterStateFreeFall : public BrCharacterState
{
public:
    BrCharacterStateFreeFall(BrCharacter* character, int priority) : BrCharacterState(character, priority) {}

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
