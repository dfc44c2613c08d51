#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrIvy;
class BrPlayer;

// Ivy closes in beside a hero, and once near enough on her target's depth line stops, turns and leaps
// (BrCharacterStateIvyJumpHit); then she withdraws to a point on the side she jumped from and decides
// again. An approach that takes too long, or a lost target, sends her back to deciding.
class BrAIStateIvyAttack final : public BrAIState
{
public:
    static constexpr float APPROACH_TIME_OUT = 7.0f;  // seconds before the launch
    static constexpr float LEAP_DISTANCE = 300.0f;    // world units, strictly within
    static constexpr float AFTER_JUMP = 0.4f;         // seconds before the retreat
    static constexpr float RETREAT_LIMIT = 1.0f;      // seconds of retreat at most
    static constexpr float RETREAT_DISTANCE = 300.0f; // world units from the hero along x
    static constexpr int RETREAT_JITTER = 100;        // depth drawn from -50 to 49 world units

    BrAIStateIvyAttack(BrEnemy* owner, BrPlayer* player);
    ~BrAIStateIvyAttack() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    bool GetLaunched() const { return m_Launched; }
    float GetTimeOut() const { return m_TimeOut; }
    float GetAfterJumpDelay() const { return m_AfterJump; }
    float GetRetreatLimit() const { return m_RetreatLimit; }

private:
    BrIvy* GetIvy() const;
    void Approach(BrPlayer* player, float dt);
    void Launch(BrPlayer* player);
    void Retreat(BrPlayer* player, float dt);
    void Decide();

    NoxGameAssetHandle m_Pursued; // the hero given: the one she walks up to
    bool m_Launched;
    float m_TimeOut;      // seconds left to launch
    float m_AfterJump;    // seconds left before the retreat
    float m_RetreatLimit; // seconds left of the retreat
};
