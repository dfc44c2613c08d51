#pragma once

#include "BrCharacterState.h"
#include "NoxTimer.h"

class BrCharacter;

// The short stagger of a character hit without being knocked down: it plays its pain animation and stays
// where the hit caught it for 0.7 s, then stands again; a further hit starts the 0.7 s over.
class BrCharacterStateInPain : public BrCharacterState
{
public:
    explicit BrCharacterStateInPain(BrCharacter* owner);
    BrCharacterStateInPain(BrCharacter* owner, int priority);
    BrCharacterStateInPain(BrCharacterStateInPain const&) = delete;
    BrCharacterStateInPain& operator=(BrCharacterStateInPain const&) = delete;
    ~BrCharacterStateInPain() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;
    // Caught in the air, the character is knocked down from there.
    bool TakesOverInTheAir() const override { return true; }

    // Starts the 0.7 s over.
    void ResetPainTime();
    // Seconds of pain counted so far since the entry or the last reset.
    float GetPainTime() const { return m_PainTimer.GetCurrentSeconds(); }

    static constexpr float PAIN_TIME = 0.7f; // seconds

private:
    // Counted by the character's own updates, so the pain does not run out during a pause.
    NoxTimer m_PainTimer;
    // The update of the entry or reset frame does not count: the pain starts with the next frame.
    bool m_SkipNextAdvance;
};
