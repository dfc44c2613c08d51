#pragma once

#include "BrCharacterState.h"

// The Sheperd running its track: the run animation follows the heading every frame, and solid props
// standing on the ground push it out of them.
class BrCharacterStateSheperdRun : public BrCharacterState
{
public:
    explicit BrCharacterStateSheperdRun(BrCharacter* owner);
    BrCharacterStateSheperdRun(BrCharacter* owner, int priority);
    BrCharacterStateSheperdRun(BrCharacterStateSheperdRun const&) = delete;
    BrCharacterStateSheperdRun& operator=(BrCharacterStateSheperdRun const&) = delete;
    ~BrCharacterStateSheperdRun() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    // Ends only when the AI state that asked for it says so.
    bool IsHeldByAI() const override { return true; }
};
