#pragma once

#include "BrCharacterState.h"

// The knock-down: fall, lie, then get up, or be knocked out when the hit points are below 1.
// Minimal stand-in until the shared states are built: after one second lying, the knock-out (once) or idle.
class BrCharacterStateFall : public BrCharacterState
{
public:
    BrCharacterStateFall(BrCharacter* character, bool forceKO, bool electrified);
    BrCharacterStateFall(BrCharacter* character, int priority, bool forceKO, bool electrified);
    ~BrCharacterStateFall() override;

    void Update(float dt) override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

private:
    bool m_ForceKO;
    bool m_Done;
};
