#pragma once

#include "BrAIState.h"
#include "BrHitParams.h"
#include "NoxGameAssetHandle.h"

class BrPlayer;
class NoxGameAssetState;
class NoxSpriteAnimationPlayer;

// What the combo and power attacks share: the ZEV walks up beside the player, strikes the first player in
// reach and in line, and decides again when the strike's animation ends.
class BrAIStateZEVStrikeAttack : public BrAIState
{
public:
    static constexpr float STRIKE_APPROACH_MARGIN =
        10.0f; // world units inside the reach where the walk stops

    BrAIStateZEVStrikeAttack(BrAIStateZEVStrikeAttack const&) = delete;
    BrAIStateZEVStrikeAttack& operator=(BrAIStateZEVStrikeAttack const&) = delete;
    ~BrAIStateZEVStrikeAttack() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    BrPlayer* GetPlayer() const;
    bool GetAttackStarted() const { return m_bAttackStarted; }

    static void EndHitCallBack(NoxSpriteAnimationPlayer* player, void* state);

protected:
    BrAIStateZEVStrikeAttack(BrEnemy* owner, BrPlayer* player, eBrHits hit, char const* animation);
    virtual NoxGameAssetState* CreateStrike() const = 0;

private:
    NoxGameAssetHandle m_pPlayer;
    bool m_bAttackStarted;
    eBrHits m_Hit;
    char const* m_Animation;
};
