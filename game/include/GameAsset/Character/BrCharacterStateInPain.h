#pragma once

#include "BrCharacterState.h"

// The stagger after a hit.
// Minimal stand-in until the shared states are built: back to idle after its pain time.
class BrCharacterStateInPain : public BrCharacterState
{
public:
    explicit BrCharacterStateInPain(BrCharacter* owner);
    BrCharacterStateInPain(BrCharacter* owner, int priority);
    ~BrCharacterStateInPain() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    void ResetPainTime() { m_PainTime = 0.0f; }
    float GetPainTime() const { return m_PainTime; }

private:
    float m_PainTime; // seconds in pain since the last reset
};
