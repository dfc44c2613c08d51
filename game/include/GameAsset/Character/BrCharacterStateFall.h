#pragma once

#include "BrCharacterState.h"

// The knock-down fall.
// Minimal stand-in until the shared character states are built: it does nothing.
class BrCharacterStateFall : public BrCharacterState
{
public:
    BrCharacterStateFall(BrCharacter* character, int priority, bool, bool)
        : BrCharacterState(character, priority)
    {
    }

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
