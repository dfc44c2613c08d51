/*
 * Runs an armed Agent's cycle of approach, taser strike and cool-down. m_AttackTime tells the
 * phases apart: at zero or less he closes in or strikes, above zero he stands and waits. The
 * strike's animation callback starts the cool-down or sends him running away, and the end of the
 * cool-down picks whom to pursue next. ComeAgainAt and ResetAttackTime are the two switches
 * between pursuing and standing, and each takes the other's steering off.
 */
#include "BrAIStateAgentTaserAttack.h"

#include "BrAIStateAgentDecide.h"
#include "BrAIStateRunAway.h"
#include "BrAgent.h"
#include "BrAgentNames.h"
#include "BrCharacterStateHitTaser.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxTStateMachine.h"

namespace AgentTaser
{
BrSteeringBehaviorPursuitOffset* Pursuit(BrEnemy* agent)
{
    return static_cast<BrAgent*>(agent)->GetPuisuitOffsetBehavior();
}

// Neither seeing stars nor out of lives.
bool IsFit(BrPlayer const* player)
{
    // A null player counts as unfit, so callers need no test of their own.
    return player != nullptr && player->GetStarShowTime() <= 0.0f && !player->IsKo();
}
} // namespace AgentTaser

BrAIStateAgentTaserAttack::BrAIStateAgentTaserAttack(BrEnemy* owner, BrPlayer* target)
    : BrAIState(owner), m_Target(target), m_AttackTime(0.0f)
{
}

BrAIStateAgentTaserAttack::~BrAIStateAgentTaserAttack() = default;

BrPlayer* BrAIStateAgentTaserAttack::GetTarget() const
{
    return m_Target.GetAs<BrPlayer>();
}

void BrAIStateAgentTaserAttack::Enter()
{
    m_pOwner->SetAITarget(GetTarget(), true);
    ComeAgainAt(GetTarget());
    if (NoxSpriteAnimationPlayer* animations = m_pOwner->GetSpriteAnimationPlayer())
        animations->AddAnimationEndedCallback(NoxUnicode(BrNames::Agent::ANIM_TASER), &AnimHitEnd, this);
    // Zero means ready, so the first strike needs no cool-down before it.
    m_AttackTime = 0.0f;
}

void BrAIStateAgentTaserAttack::ComeAgainAt(BrPlayer* player)
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    BrSteeringBehaviorPursuitOffset* pursuit = AgentTaser::Pursuit(m_pOwner);
    pursuit->SetEvader(player);
    // He aims for a point a little inside the taser's range, so that he does not halt just short
    // of where the reach test succeeds.
    pursuit->SetOffset(m_pOwner->GetHitRange(HitTaser) - RANGE_MARGIN);
    m_pOwner->AddSteering(pursuit);
}

// The counterpart of ComeAgainAt: the pursuit gives way to the stop for as long as the cool-down
// lasts.
void BrAIStateAgentTaserAttack::ResetAttackTime()
{
    m_AttackTime = COOL_DOWN;
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    m_pOwner->RemoveSteering(AgentTaser::Pursuit(m_pOwner));
}

void BrAIStateAgentTaserAttack::Update(float dt)
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    m_Target = NoxGameAssetHandle(target);
    if (target == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateAgentDecide(m_pOwner));
        return;
    }
    // The ready phase. It lasts until the strike's animation ends, because the timer stays at zero
    // during the strike itself.
    if (m_AttackTime <= 0.0f)
    {
        // While the strike is being played nothing may move him, turn him or ask for a second one.
        if (dynamic_cast<BrCharacterStateHitTaser*>(m_pOwner->GetStateMachine()->GetCurrentState()) !=
            nullptr)
            return;
        if (!BrEnemyRoster::LineReach(m_pOwner->GetHitRange(HitTaser)).Reaches(m_pOwner, target))
        {
            // A strike cut short (a blow, a refused change) never reaches its animation's end, which
            // starts the cool-down: without this he would stand where it stopped, the pursuit off.
            if (AgentTaser::Pursuit(m_pOwner)->GetSteeringBehaviors() == nullptr)
                ComeAgainAt(target);
            return;
        }
        // Only this state's own pursuit stops: the enemy's avoidance and run-away stay with him.
        m_pOwner->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        m_pOwner->RemoveSteering(AgentTaser::Pursuit(m_pOwner));
        m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
        // He strikes along the horizontal only. With the target at x = 120 and himself at 100 he
        // faces right (1); at equal x he faces left (-1).
        const float side =
            target->GetPosition().GetX() - m_pOwner->GetPosition().GetX() > 0.0f ? 1.0f : -1.0f;
        m_pOwner->SetDirection(NoxVector3D(side, 0.0f, 0.0f));
        // A refused strike is asked again at the next ready frame.
        m_pOwner->RequestCharacterState(new BrCharacterStateHitTaser(m_pOwner));
        return;
    }
    m_AttackTime -= dt;
    // Crossing zero ends the wait in this frame; a new approach or strike is judged from the next
    // Update on.
    if (m_AttackTime <= 0.0f)
        EndCoolDown(target);
}

// Chooses by fitness: the present target first, then the other player. If neither is fit, or there
// is no other player, a whole new cool-down begins and the question is asked again at its end.
void BrAIStateAgentTaserAttack::EndCoolDown(BrPlayer* target)
{
    if (AgentTaser::IsFit(target))
    {
        ComeAgainAt(target);
        return;
    }
    BrPlayer* other = m_pOwner->GetWorld().OtherPlayer(target);
    // With a single player in the game there is nobody to switch to, so he waits for that one to
    // recover.
    if (other == nullptr)
    {
        ResetAttackTime();
        return;
    }
    m_Target = NoxGameAssetHandle(other);
    if (AgentTaser::IsFit(other))
        ComeAgainAt(other);
    else
        ResetAttackTime();
}

void BrAIStateAgentTaserAttack::AnimHitEnd(NoxSpriteAnimationPlayer*, void* state)
{
    auto* self = static_cast<BrAIStateAgentTaserAttack*>(state);
    // In AI mode 1 he makes one completed strike and then flees; in other modes he cools down and
    // may strike again.
    if (self->m_pOwner->GetAIMode() == 1)
        self->m_pOwner->RequestAIState(new BrAIStateRunAway(self->m_pOwner));
    else
        self->ResetAttackTime();
}

void BrAIStateAgentTaserAttack::Exit()
{
    m_pOwner->RemoveSteering(AgentTaser::Pursuit(m_pOwner));
    // The callback holds a raw pointer to this state, so it must be gone before the state is.
    if (NoxSpriteAnimationPlayer* animations = m_pOwner->GetSpriteAnimationPlayer())
        animations->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Agent::ANIM_TASER), &AnimHitEnd, this);
}
