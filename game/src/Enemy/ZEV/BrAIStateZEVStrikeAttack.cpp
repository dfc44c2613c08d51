/*
 * Brings ZEV up to a hero, has him strike once and sends him back to deciding. Enter starts the
 * pursuit and registers a callback for the end of the strike's animation. Update waits until a
 * hero is in reach and then requests the character state made by CreateStrike; the callback
 * requests idle and the decide state. m_bAttackStarted separates the approach from the strike.
 */
#include "BrAIStateZEVStrikeAttack.h"

#include "BrAIStateZEVDecide.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrZEV.h"
#include "NoxSpriteAnimationPlayer.h"

BrAIStateZEVStrikeAttack::BrAIStateZEVStrikeAttack(BrEnemy* owner, BrPlayer* player, eBrHits hit,
                                                   char const* animation)
    : BrAIState(owner), m_pPlayer(player), m_bAttackStarted(false), m_Hit(hit), m_Animation(animation)
{
}

BrAIStateZEVStrikeAttack::~BrAIStateZEVStrikeAttack() = default;

BrPlayer* BrAIStateZEVStrikeAttack::GetPlayer() const
{
    return m_pPlayer.GetAs<BrPlayer>();
}

void BrAIStateZEVStrikeAttack::Enter()
{
    m_pOwner->SetAITarget(GetPlayer(), true);
    if (BrSteeringBehaviorPursuitOffset* pursuit = static_cast<BrZEV*>(m_pOwner)->GetPursuitOffsetBehavior())
    {
        // Aiming for a point short of the full hit range by the margin brings the pursued hero
        // inside the reach that Update tests.
        pursuit->SetOffset(m_pOwner->GetHitRange(m_Hit) - STRIKE_APPROACH_MARGIN);
        pursuit->SetEvader(GetPlayer());
        m_pOwner->AddSteering(pursuit);
    }
    if (NoxSpriteAnimationPlayer* animations = m_pOwner->GetSpriteAnimationPlayer())
        animations->AddAnimationEndedCallback(NoxUnicode(m_Animation), &EndHitCallBack, this);
    m_bAttackStarted = false;
}

void BrAIStateZEVStrikeAttack::Update(float)
{
    auto* zev = static_cast<BrZEV*>(m_pOwner);
    if (BrEnemyRoster::TargetPlayer(zev) == nullptr)
    {
        zev->OnTargetLost();
        return;
    }
    if (m_bAttackStarted)
        return;
    // The hero found here is the first one in reach, who need not be the one pursued.
    BrPlayer* player =
        BrEnemyRoster::FirstPlayerInReach(zev, BrEnemyRoster::LineReach(zev->GetHitRange(m_Hit)));
    // A change that already waits (his walk coming to rest) refuses the strike: he keeps closing in and
    // strikes at a later frame, rather than waiting for a strike that never comes.
    if (player == nullptr || !zev->RequestCharacterState(CreateStrike()))
        return;
    // The pursuit ends only after the strike is accepted; ended earlier, a refused strike would
    // leave him with nothing to close in by.
    zev->RemoveSteering(zev->GetPursuitOffsetBehavior());
    zev->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    zev->SetDirection(BrEnemyRoster::DirectionTo(zev, player));
    m_bAttackStarted = true;
}

void BrAIStateZEVStrikeAttack::EndHitCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    BrEnemy* zev = static_cast<BrAIStateZEVStrikeAttack*>(state)->m_pOwner;
    zev->RequestCharacterState(new BrCharacterStateIdle(zev));
    zev->RequestAIState(new BrAIStateZEVDecide(zev));
}

void BrAIStateZEVStrikeAttack::Exit()
{
    m_pOwner->RemoveSteering(static_cast<BrZEV*>(m_pOwner)->GetPursuitOffsetBehavior());
    // Name, function and this repeat the registration in Enter; left registered, the callback
    // would be run with a state that is over.
    if (NoxSpriteAnimationPlayer* animations = m_pOwner->GetSpriteAnimationPlayer())
        animations->RemoveAnimationEndedCallback(NoxUnicode(m_Animation), &EndHitCallBack, this);
}
