#pragma once

#include "BrCharacterState.h"

// The knocked-out state.
// Minimal stand-in until the shared character states are built: it does nothing.
class BrCharacterStateKO : public BrCharacterState
{
public:
    explicit BrCharacterStateKO(BrCharacter* character) : BrCharacterState(character) {}

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
