#pragma once

#include "BrCharacterState.h"

// The TFox looks up at the chandelier falling on him, until another state replaces this one.
class BrCharacterStateTFoxLookFall : public BrCharacterState
{
public:
    explicit BrCharacterStateTFoxLookFall(BrCharacter* character);
    BrCharacterStateTFoxLookFall(BrCharacter* character, int priority);
    ~BrCharacterStateTFoxLookFall() override;

    void Enter() override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    // Ends only when the AI state that asked for it says so.
    bool IsHeldByAI() const override { return true; }
};
