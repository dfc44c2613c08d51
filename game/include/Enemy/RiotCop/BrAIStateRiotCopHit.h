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
    // Above the walk and idle switch (0), which the cop's own steering may ask for in every frame as the
    // pursuit and the brake take turns: at the same priority the first request waits and the blow never came.
    static constexpr int BLOW_PRIORITY = 1;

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
