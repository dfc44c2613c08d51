/*
 * Holds an Agent still, facing his target, while a timer runs down to a punch. Derived states
 * supply the first wait through FirstHitTimer and decide in PunchEnded what follows: another wait
 * or the return to the attack state. The end of the punch's animation, reported by a callback
 * registered in Enter and removed in Exit, is what moves the sequence on.
 */
#include "BrAIStateAgentPunch.h"

#include "BrAIStateAgentAttack.h"
#include "BrAIStateAgentDecide.h"
#include "BrCharacterStateHit1.h"
#include "BrEnemy.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"

namespace AgentPunch
{
// The punch's animation: the first punch unarmed, by the enemy's type text.
NoxUnicode PunchAnimation(BrEnemy const* agent)
{
    // An enemy of type "AgentSecu" gets "AgentSecu_Coup1".
    return agent->GetType() + NoxUnicode("_Coup1");
}
} // namespace AgentPunch

BrAIStateAgentPunch::BrAIStateAgentPunch(BrEnemy* owner, BrPlayer* target)
    : BrAIState(owner), m_Target(target), m_HitTimer(0.0f), m_Registered(false)
{
}

BrAIStateAgentPunch::~BrAIStateAgentPunch() = default;

BrPlayer* BrAIStateAgentPunch::GetTarget() const
{
    return m_Target.GetAs<BrPlayer>();
}

void BrAIStateAgentPunch::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    if (NoxSpriteAnimationPlayer* animations = m_pOwner->GetSpriteAnimationPlayer())
    {
        animations->AddAnimationEndedCallback(AgentPunch::PunchAnimation(m_pOwner), &AnimHitEnd, this);
        // Remembers that the callback was added, so Exit does not try to remove one that never
        // was.
        m_Registered = true;
    }
    m_HitTimer = FirstHitTimer();
}

void BrAIStateAgentPunch::Update(float dt)
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    m_Target = NoxGameAssetHandle(target);
    if (target == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateAgentDecide(m_pOwner));
        return;
    }
    // At distance zero there is no direction to the target, so he keeps the way he faces.
    if (BrEnemyRoster::DistanceTo(m_pOwner, target) > 0.0f)
        m_pOwner->SetDirection(BrEnemyRoster::DirectionTo(m_pOwner, target));
    // A punch refused by a change that already waited is asked again until it is taken.
    RetryCharacterState();
    // Zero or less means no punch is due, so each setting of the timer yields one request. With
    // 0.05 left and frames of 0.02 it falls to 0.03, 0.01 and -0.01: the third frame asks for the
    // punch and later ones return here.
    if (m_HitTimer <= 0.0f)
        return;
    m_HitTimer -= dt;
    if (m_HitTimer <= 0.0f)
        RequestCharacterState([owner = m_pOwner] { return new BrCharacterStateHit1(owner); });
}

void BrAIStateAgentPunch::Attack()
{
    // A punch still waiting to be asked again must not follow him into the attack state.
    CancelCharacterRetry();
    m_pOwner->RequestAIState(new BrAIStateAgentAttack(m_pOwner, GetTarget()));
}

void BrAIStateAgentPunch::AnimHitEnd(NoxSpriteAnimationPlayer*, void* state)
{
    // The pointer is the one given at registration, so Exit has to remove the callback before this
    // state goes.
    static_cast<BrAIStateAgentPunch*>(state)->PunchEnded();
}

void BrAIStateAgentPunch::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    if (!m_Registered)
        return;
    // The name is built again from the owner's type, so it matches the one registered only if the
    // type has not changed since Enter.
    if (NoxSpriteAnimationPlayer* animations = m_pOwner->GetSpriteAnimationPlayer())
        animations->RemoveAnimationEndedCallback(AgentPunch::PunchAnimation(m_pOwner), &AnimHitEnd, this);
}
