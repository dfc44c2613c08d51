#pragma once

#include "BrCharacterState.h"

// The shared standing state.
// Minimal stand-in until the shared states are built: it stands and does nothing.
class BrCharacterStateIdle : public BrCharacterState
{
public:
    explicit BrCharacterStateIdle(BrCharacter* owner);
    BrCharacterStateIdle(BrCharacter* owner, int priority);
    ~BrCharacterStateIdle() override;

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
