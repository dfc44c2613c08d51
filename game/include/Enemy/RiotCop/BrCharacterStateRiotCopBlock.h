#pragma once

#include "BrCharacterState.h"

// The shield held up: it is raised on entry and shaken by every hit the shield takes. The AI block state
// counts the blocked hits and ends the block.
class BrCharacterStateRiotCopBlock : public BrCharacterState
{
public:
    explicit BrCharacterStateRiotCopBlock(BrCharacter* owner);
    BrCharacterStateRiotCopBlock(BrCharacter* owner, int priority);
    BrCharacterStateRiotCopBlock(BrCharacterStateRiotCopBlock const&) = delete;
    BrCharacterStateRiotCopBlock& operator=(BrCharacterStateRiotCopBlock const&) = delete;
    ~BrCharacterStateRiotCopBlock() override;

    void Enter() override;
    void Update(float dt) override { BrCharacterState::Update(dt); }
    void Exit() override {}
    bool IsHeldByAI() const override { return true; }
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    // The shield's sound and shake, mirrored by the last hit direction.
    void Hit();
};
