#pragma once

#include "BrCharacterState.h"

// The TFox's stride: on frames 8 to 11 of his walk he stands, otherwise he steps and is pushed out of the
// props he walks into.
class BrCharacterStateTFoxWalk : public BrCharacterState
{
public:
    explicit BrCharacterStateTFoxWalk(BrCharacter* character);
    BrCharacterStateTFoxWalk(BrCharacter* character, int priority);
    ~BrCharacterStateTFoxWalk() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    // Ends only when the AI state that asked for it says so.
    bool IsHeldByAI() const override { return true; }

    static constexpr unsigned int PAUSE_FIRST_FRAME = 8;
    static constexpr unsigned int PAUSE_LAST_FRAME = 11;
};
