#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrPlayer;
class NoxSpriteAnimationPlayer;

// An armed Agent keeps beside his target a little inside taser range, stops and strikes when the target is
// in range on his line, then stands still for the cool-down and comes again (in AI mode 1 he runs away).
class BrAIStateAgentTaserAttack : public BrAIState
{
public:
    static constexpr float COOL_DOWN = 3.0f;     // seconds standing still after a strike
    static constexpr float RANGE_MARGIN = 50.0f; // world units inside the taser range kept beside

    BrAIStateAgentTaserAttack(BrEnemy* owner, BrPlayer* target);
    BrAIStateAgentTaserAttack(BrAIStateAgentTaserAttack const&) = delete;
    BrAIStateAgentTaserAttack& operator=(BrAIStateAgentTaserAttack const&) = delete;
    ~BrAIStateAgentTaserAttack() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // The cool-down: standing still for COOL_DOWN, the pursuit off.
    void ResetAttackTime();
    float GetAttackTime() const { return m_AttackTime; }
    BrPlayer* GetTarget() const;

    static void AnimHitEnd(NoxSpriteAnimationPlayer* player, void* state);

private:
    void ComeAgainAt(BrPlayer* player);
    void EndCoolDown(BrPlayer* target);

    NoxGameAssetHandle m_Target;
    float m_AttackTime; // seconds of cool-down left; ready at 0 or less
};
