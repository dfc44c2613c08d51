#pragma once

#include "BrCharacterState.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"

class BrPlayer;
class NoxSpriteAnimationPlayer;

// Junior strikes the hero a FratBoy holds: a "Hit1" on frames 1, 3 and 5 of his special animation, and at
// its end back to evading with the special-attack wait set.
class BrCharacterStateJuniorSpecial : public BrCharacterState
{
public:
    static constexpr unsigned int STRIKE_FRAMES[] = {1, 3, 5};

    BrCharacterStateJuniorSpecial(BrCharacter* junior, BrPlayer* target);
    BrCharacterStateJuniorSpecial(BrCharacterStateJuniorSpecial const&) = delete;
    BrCharacterStateJuniorSpecial& operator=(BrCharacterStateJuniorSpecial const&) = delete;
    ~BrCharacterStateJuniorSpecial() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    bool IsHeldByAI() const override { return true; }

    BrPlayer* GetTargetPlayer() const;

    static void FrameStartedAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);
    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    NoxUnicode m_AnimName; // empty until the animation starts at the first update
    NoxGameAssetHandle m_Target;
};
