#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrPlayer;
class NoxSpriteAnimationPlayer;

// The strikes: up to three blows in a row while the player stays in reach and in line, then a new decision.
class BrAIStateRiotCopHit : public BrAIState
{
public:
    static constexpr float STRIKE_MARGIN =
        10.0f; // world units inside the Hit1 reach where the cop stops to strike
    static constexpr int BLOWS_IN_A_ROW = 3; // blows at most before he decides again

    BrAIStateRiotCopHit(BrEnemy* owner, BrPlayer* player);
    BrAIStateRiotCopHit(BrAIStateRiotCopHit const&) = delete;
    BrAIStateRiotCopHit& operator=(BrAIStateRiotCopHit const&) = delete;
    ~BrAIStateRiotCopHit() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // After each blow: another one, or back to the decision.
    void ComputeContinueHit();
    int GetHitCount() const { return m_iHitCount; }

    static void AnimHitEnd(NoxSpriteAnimationPlayer* player, void* state);

private:
    NoxGameAssetHandle m_pPlayer;
    int m_iHitCount;
};
