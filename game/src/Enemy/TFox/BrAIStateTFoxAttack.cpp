/*
 * Fits the shared pursue-and-punch AI to the fox. It supplies the punch's animation, margin, reach
 * and priority, the pursuit behaviour to steer with, and the test for a punch in progress. A lost
 * target and a finished punch both lead back to deciding.
 */
#include "BrAIStateTFoxAttack.h"

#include "BrAIStateTFoxDecide.h"
#include "BrCharacterStateHit1.h"
#include "BrEnemyRoster.h"
#include "BrReach.h"
#include "BrTFox.h"
#include "BrTFoxNames.h"
#include "NoxTStateMachine.h"

namespace
{
BrAIStatePursueAndPunch::Punch TFoxPunch(BrEnemy const* owner)
{
    // The reach comes from the owner's own Hit1 range, so the owner must be valid before the base
    // class is constructed.
    return {BrNames::TFox::ANIM_HIT1, BrAIStateTFoxAttack::PURSUIT_OFFSET_MARGIN,
            BrEnemyRoster::LineReach(owner->GetHitRange(Hit1)), BrAIStateTFoxAttack::STRIKE_PRIORITY};
}
} // namespace

BrAIStateTFoxAttack::BrAIStateTFoxAttack(BrEnemy* owner, int priority)
    : BrAIStatePursueAndPunch(owner, TFoxPunch(owner), priority)
{
}

BrAIStateTFoxAttack::~BrAIStateTFoxAttack() = default;

void BrAIStateTFoxAttack::Enter()
{
    BrAIStatePursueAndPunch::Enter();
    // The cost is taken on entry, so an attack that never lands a punch still brings the next
    // drink closer.
    static_cast<BrTFox*>(m_pOwner)->ReduceMustDrink(BrTFox::ATTACK_DRINK_COST);
}

BrSteeringBehaviorPursuitOffset* BrAIStateTFoxAttack::GetPursuit() const
{
    return static_cast<BrTFox*>(m_pOwner)->GetPursuitOffsetBehavior();
}

void BrAIStateTFoxAttack::TargetLost()
{
    m_pOwner->RequestAIState(new BrAIStateTFoxDecide(m_pOwner));
}

void BrAIStateTFoxAttack::PunchEnded()
{
    m_pOwner->RequestAIState(new BrAIStateTFoxDecide(m_pOwner));
}

bool BrAIStateTFoxAttack::IsPunching() const
{
    // The punch counts as running for as long as the Hit1 character state is the current one.
    return dynamic_cast<BrCharacterStateHit1*>(m_pOwner->GetStateMachine()->GetCurrentState()) != nullptr;
}
