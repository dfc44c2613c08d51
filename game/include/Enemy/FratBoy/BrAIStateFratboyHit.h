#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"

class BrFratBoy;
class BrPlayer;
class NoxSpriteAnimationPlayer;

// One punch: the FratBoy stands, turned to the hero, waits a moment, then throws his first blow; its end
// sends him back to thinking.
class BrAIStateFratboyHit final : public BrAIState
{
public:
    static constexpr float ARMED_WAIT = 0.1f; // seconds before every punch with a weapon in hand

    BrAIStateFratboyHit(BrEnemy* fratBoy, BrPlayer* hero, float wait);
    BrAIStateFratboyHit(BrAIStateFratboyHit const&) = delete;
    BrAIStateFratboyHit& operator=(BrAIStateFratboyHit const&) = delete;
    ~BrAIStateFratboyHit() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // The blow is asked for; its end callback is registered under the blow's animation.
    void EndWaitTime();
    BrPlayer* GetTarget() const;
    float GetWaitTime() const { return m_Wait; }

    static void AnimHitEnd(NoxSpriteAnimationPlayer* player, void* state);

private:
    NoxGameAssetHandle m_Hero;
    float m_Wait;               // seconds left before the blow
    NoxUnicode m_AnimationName; // empty until the blow is asked for
};
