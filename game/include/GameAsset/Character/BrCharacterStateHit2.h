#pragma once

#include "BrCharacterState.h"

// The second blow of the combo.
// Minimal stand-in until the shared character states are built: it does nothing.
class BrCharacterStateHit2 : public BrCharacterState
{
public:
    explicit BrCharacterStateHit2(BrCharacter* character) : BrCharacterState(character) {}

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
