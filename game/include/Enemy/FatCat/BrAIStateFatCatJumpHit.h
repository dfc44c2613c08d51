#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrFatCat;
class BrPlayer;
class NoxSpriteAnimationPlayer;

// FatCat walks up beside his target, and once within leaping distance on the hero's depth line stops,
// turns to him and leaps (BrCharacterStateFatCatJumpHit). Half a second after the landing he circles
// the hero. A leap that is cut short counts as landed; a target knocked out or gone before the leap sends
// FatCat back to deciding.
class BrAIStateFatCatJumpHit final : public BrAIState
{
public:
    static constexpr float LEAP_DISTANCE = 300.0f; // world units, strictly within
    static constexpr float AFTER_LANDING = 0.5f;   // seconds before circling

    BrAIStateFatCatJumpHit(BrEnemy* owner, BrPlayer* target);
    ~BrAIStateFatCatJumpHit() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // The landing animation has ended: the wait before circling starts.
    void EndJump() { m_Armed = true; }

    BrPlayer* GetTarget() const;
    bool GetLaunched() const { return m_Launched; }
    bool GetArmed() const { return m_Armed; }
    float GetTimer() const { return m_Timer; }

private:
    static void EndFinAnim(NoxSpriteAnimationPlayer* player, void* state);
    BrFatCat* GetFatCat() const;
    bool IsLeaping() const;
    void Launch(BrPlayer* target);

    NoxGameAssetHandle m_Target;
    bool m_Launched; // the leap has been asked for
    float m_Timer;   // seconds left before circling, once armed
    bool m_Armed;    // landed: the timer runs
};
