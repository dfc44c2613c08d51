/*
 * Runs one leap attack from chase to withdrawal. The owner pursues a player until the leap can
 * reach him, requests BrCharacterStateIvyJumpHit, then pauses, backs off and hands over to
 * BrAIStateIvyDecide. Update picks the phase: it waits while the leap is pending or running, and
 * otherwise m_Launched and the player's knock-out decide between Approach and Retreat. Enter
 * resets the flag and the timers, so each entry starts a new attack.
 */
#include "BrAIStateIvyAttack.h"

#include "BrAIStateIvyDecide.h"
#include "BrCharacterStateIvyJumpHit.h"
#include "BrEnemyRoster.h"
#include "BrIvy.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorObstacleAvoidance.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxTStateMachine.h"

BrAIStateIvyAttack::BrAIStateIvyAttack(BrEnemy* owner, BrPlayer* player)
    : BrAIState(owner), m_Pursued(player), m_Launched(false), m_TimeOut(APPROACH_TIME_OUT),
      m_AfterJump(AFTER_JUMP), m_RetreatLimit(RETREAT_LIMIT)
{
}

BrAIStateIvyAttack::~BrAIStateIvyAttack() = default;

BrIvy* BrAIStateIvyAttack::GetIvy() const
{
    return static_cast<BrIvy*>(m_pOwner);
}

void BrAIStateIvyAttack::Enter()
{
    GetIvy()->GetPuisuitOffsetBehavior()->SetEvader(m_Pursued.GetAs<BrPlayer>());
    m_pOwner->AddSteering(GetIvy()->GetPuisuitOffsetBehavior());
    m_pOwner->AddSteering(m_pOwner->GetObstacleAvoidBehavior());
    m_Launched = false;
    m_TimeOut = APPROACH_TIME_OUT;
    m_AfterJump = AFTER_JUMP;
    m_RetreatLimit = RETREAT_LIMIT;
}

// The target is fetched anew in each frame, so the phases may work on another player than
// m_Pursued, which only feeds the pursuit steering.
void BrAIStateIvyAttack::Update(float dt)
{
    BrPlayer* player = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (player == nullptr)
    {
        Decide();
        return;
    }
    // A leap refused by a change already waiting is asked again; it counts as under way meanwhile.
    RetryCharacterState();
    if (HasCharacterRetry() ||
        dynamic_cast<BrCharacterStateIvyJumpHit*>(m_pOwner->GetStateMachine()->GetCurrentState()) != nullptr)
        return;
    if (!m_Launched && !player->IsKo())
        Approach(player, dt);
    else
        Retreat(player, dt);
}

void BrAIStateIvyAttack::Approach(BrPlayer* player, float dt)
{
    if (BrEnemyRoster::LineReach(LEAP_DISTANCE).Reaches(m_pOwner, player))
        Launch(player);
    m_TimeOut -= dt;
    // A chase that never gets within reach ends here instead of going on for ever.
    if (m_TimeOut <= 0.0f)
        Decide();
}

void BrAIStateIvyAttack::Launch(BrPlayer* player)
{
    // Steering and leftover velocity go first, so that neither adds to the movement of the leap.
    m_pOwner->RemoveSteering(GetIvy()->GetPuisuitOffsetBehavior());
    m_pOwner->RemoveSteering(m_pOwner->GetObstacleAvoidBehavior());
    m_pOwner->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    const bool right = player->GetPosition().GetX() > m_pOwner->GetPosition().GetX();
    m_pOwner->SetDirection(NoxVector3D(right ? 1.0f : -1.0f, 0.0f, 0.0f));
    BrEnemy* ivy = m_pOwner;
    // A factory is passed, not a finished state, so that a refused request can build its state
    // later; it captures the enemy and not this AI state.
    RequestCharacterState([ivy] { return new BrCharacterStateIvyJumpHit(ivy); });
    m_Launched = true;
}

void BrAIStateIvyAttack::Retreat(BrPlayer* player, float dt)
{
    if (m_AfterJump > 0.0f)
    {
        m_AfterJump -= dt;
        if (m_AfterJump > 0.0f)
            return;
        const bool right = m_pOwner->GetLastHitDirection().GetX() > 0.0f;
        // The remainder is centred on zero: with a RETREAT_JITTER of 40, a remainder of 39 becomes
        // 19 and one of 0 becomes -20.
        const float depth = static_cast<float>(NoxRandom::Next() % RETREAT_JITTER) - RETREAT_JITTER / 2.0f;
        NoxSteeringBehaviorArrive* arrive = GetIvy()->GetArriveBehavior();
        m_pOwner->AddSteering(arrive);
        arrive->SetTarget(player->GetPosition() +
                          NoxVector3D(right ? -RETREAT_DISTANCE : RETREAT_DISTANCE, depth, 0.0f));
        // Leaving here gives the arrive steering time to move her; the speed test below would
        // otherwise end the retreat at once.
        return;
    }
    if (m_RetreatLimit > 0.0f)
    {
        m_RetreatLimit -= dt;
        if (m_RetreatLimit <= 0.0f)
            Decide();
    }
    // Slowed down to the minimum speed, she has arrived or is stuck; either way the retreat is
    // over before its limit.
    if (m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed())
        Decide();
}

void BrAIStateIvyAttack::Decide()
{
    m_pOwner->RequestAIState(new BrAIStateIvyDecide(m_pOwner));
}

void BrAIStateIvyAttack::Exit()
{
    m_pOwner->RemoveSteering(GetIvy()->GetPuisuitOffsetBehavior());
    m_pOwner->RemoveSteering(GetIvy()->GetArriveBehavior());
    m_pOwner->RemoveSteering(m_pOwner->GetObstacleAvoidBehavior());
}
