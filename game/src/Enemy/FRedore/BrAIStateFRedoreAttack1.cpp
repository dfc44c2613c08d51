/*
 * Chases a hero and punches him, leaving the sequence to the shared pursue-and-punch state. This
 * class supplies the punch data, the pursuit behaviour and the states that follow. Both a lost
 * target and a finished punch lead back to the decision state.
 */
#include "BrAIStateFRedoreAttack1.h"

#include "BrAIStateFRedoreDecide.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemyRoster.h"
#include "BrFRedore.h"
#include "BrFRedoreNames.h"
#include "BrSteeringBehaviorPursuitOffset.h"

namespace
{
BrAIStatePursueAndPunch::Punch FRedorePunch(BrEnemy const* owner)
{
    return {BrNames::FRedore::ANIM_PUNCH, BrAIStateFRedoreAttack1::PURSUIT_INSIDE_REACH,
            BrEnemyRoster::GroundReach(owner->GetHitRange(Hit1)), 0};
}
} // namespace

BrAIStateFRedoreAttack1::BrAIStateFRedoreAttack1(BrEnemy* owner)
    : BrAIStatePursueAndPunch(owner, FRedorePunch(owner))
{
}

BrAIStateFRedoreAttack1::~BrAIStateFRedoreAttack1() = default;

void BrAIStateFRedoreAttack1::Enter()
{
    BrAIStatePursueAndPunch::Enter();
    // A pursuit of nobody would steer by a hero who is not there.
    if (GetPursuit()->GetEvader() == nullptr)
        m_pOwner->RemoveSteering(GetPursuit());
}

void BrAIStateFRedoreAttack1::Update(float dt)
{
    // The flag is read on both sides of the base update, so the sound plays only in the frame
    // where it turns true and not again while it stays true.
    const bool struck = GetStruck();
    BrAIStatePursueAndPunch::Update(dt);
    if (!struck && GetStruck())
        m_pOwner->PlayBrSound(NoxUnicode(BrNames::FRedore::SOUND_PUNCH));
}

BrSteeringBehaviorPursuitOffset* BrAIStateFRedoreAttack1::GetPursuit() const
{
    return static_cast<BrFRedore*>(m_pOwner)->GetPursuitOffsetBehavior();
}

void BrAIStateFRedoreAttack1::TargetLost()
{
    m_pOwner->RequestAIState(new BrAIStateFRedoreDecide(m_pOwner));
}

void BrAIStateFRedoreAttack1::PunchEnded()
{
    // The finished punch also puts the character back to idle, which the loss of the target does
    // not request.
    m_pOwner->RequestCharacterState(new BrCharacterStateIdle(m_pOwner));
    m_pOwner->RequestAIState(new BrAIStateFRedoreDecide(m_pOwner));
}
