#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

class BrPlayer;
class BrYuppie;
class NoxSpriteAnimationPlayer;

// The Yuppie closes in on its target; once a third of the way is done it teleports in front of it and
// strikes, or it strikes the first player that comes into reach on the way. Then it teleports to a random
// spot, spins its hurricane and goes back to deciding.
class BrAIStateYuppieAttack : public BrAIState
{
public:
    BrAIStateYuppieAttack(BrEnemy* owner, BrPlayer* target);
    BrAIStateYuppieAttack(BrAIStateYuppieAttack const&) = delete;
    BrAIStateYuppieAttack& operator=(BrAIStateYuppieAttack const&) = delete;
    ~BrAIStateYuppieAttack() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // Each end of the reappearance: the strike after the first teleport, the hurricane after the second.
    void HandleEndTeleport();

    BrPlayer* GetTarget() const;
    // 0: it closes in on foot.
    float GetTeleportDistance() const { return m_fTeleportDistance; }
    bool GetAttackStarted() const { return m_bAttackStarted; }
    int GetStepCount() const { return m_iStepCount; }

    static constexpr float PURSUIT_OFFSET_MARGIN = 10.0f;  // world units under the Hit1 reach
    static constexpr float TELEPORT_MARGIN = 50.0f;        // world units over the Hit1 reach
    static constexpr float WALK_DISTANCE_ON_LINE = 350.0f; // world units
    static constexpr float WALK_DISTANCE = 200.0f;         // world units

private:
    static void EndTeleportInCallBack(NoxSpriteAnimationPlayer* player, void* data);
    static void EndHitCallBack(NoxSpriteAnimationPlayer* player, void* data);
    static void EndRicaneCallBack(NoxSpriteAnimationPlayer* player, void* data);

    BrYuppie* GetYuppie() const;
    float GetHit1Range() const;
    // The point at strike range on the side the target faces. When another Yuppie holds it or lands on it
    // (BrSteeringSeparation::IsSpotTaken), the first free one in view on his ground line of: the point at
    // that range behind him, then both sides a push's reach nearer him at a time while a reach is left
    // between them, then both sides farther out; the front point when none is.
    NoxVector3D FrontOf(BrPlayer* target) const;
    // The first player in reach is struck; false when none is or the strike was refused.
    bool StrikePlayerInReach();

    NoxGameAssetHandle m_Target;
    float m_fTeleportDistance; // world units
    bool m_bAttackStarted;
    int m_iStepCount;
};
