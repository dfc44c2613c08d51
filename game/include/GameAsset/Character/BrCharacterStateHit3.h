#pragma once

#include "BrCharacterState.h"

// The third blow of the combo.
// Minimal stand-in until the shared character states are built: it does nothing.
class BrCharacterStateHit3 : public BrCharacterState
{
public:
    explicit BrCharacterStateHit3(BrCharacter* character) : BrCharacterState(character) {}

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
