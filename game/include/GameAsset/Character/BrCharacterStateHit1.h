#pragma once

#include "BrCharacterState.h"

// The first blow of the combo.
// Minimal stand-in until the shared character states are built: it does nothing.
class BrCharacterStateHit1 : public BrCharacterState
{
public:
    explicit BrCharacterStateHit1(BrCharacter* character) : BrCharacterState(character) {}

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
