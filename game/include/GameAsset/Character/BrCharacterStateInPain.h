#pragma once

#include "BrCharacterState.h"

// The stagger after a hit.
// Minimal stand-in until the shared character states are built: it does nothing.
class BrCharacterStateInPain : public BrCharacterState
{
public:
    BrCharacterStateInPain(BrCharacter* character, int priority) : BrCharacterState(character, priority) {}

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    // Restarts the stagger.
    void ResetPainTime() {}
};
