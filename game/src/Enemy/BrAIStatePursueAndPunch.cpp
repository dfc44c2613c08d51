#include "BrAIStatePursueAndPunch.h"

#include "BrCharacterStateHit1.h"
#include "BrEnemy.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxSpriteAnimationPlayer.h"

BrAIStatePursueAndPunch::BrAIStatePursueAndPunch(BrEnemy* owner, Punch const& punch, int priority)
    : BrAIState(owner, priority), m_Punch(punch), m_Struck(false)
{
}

void BrAIStatePursueAndPunch::Enter()
{
    BrSteeringBehaviorPursuitOffset* pursuit = GetPursuit();
    pursuit->SetOffset(m_pOwner->GetHitRange(Hit1) - m_Punch.inside);
    pursuit->SetEvader(m_pOwner->ComputeClosestPlayer());
    m_pOwner->AddSteering(pursuit);
    if (NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(m_Punch.animation), EndPunchCallBack, this);
    m_Struck = false;
}

void BrAIStatePursueAndPunch::Update(float)
{
    if (BrEnemyRoster::TargetPlayer(m_pOwner) == nullptr)
    {
        TargetLost();
        return;
    }
    if (IsPunching())
        return;
    BrPlayer* player = BrEnemyRoster::FirstPlayerInReach(m_pOwner, m_Punch.reach);
    if (player == nullptr)
    {
        // At rest a little outside his reach, the slowing arrival asks for less than the least speed he
        // moves at, and he would stand there for good: from rest he makes for the hero himself, and slows
        // down on the way as before.
        bool const atRest = !(m_pOwner->GetVelocity().Length() > m_pOwner->GetMinSpeed());
        GetPursuit()->SetOffset(atRest ? 0.0f : m_pOwner->GetHitRange(Hit1) - m_Punch.inside);
        return;
    }
    // A change that already waits (a blow he takes) refuses the blow: the enemy keeps closing in
    // and strikes at a later frame.
    if (!m_pOwner->RequestCharacterState(new BrCharacterStateHit1(m_pOwner, m_Punch.priority)))
        return;
    m_pOwner->RemoveSteering(GetPursuit());
    m_pOwner->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    if (BrEnemyRoster::DistanceTo(m_pOwner, player) > 0.0f)
        m_pOwner->SetDirection(BrEnemyRoster::DirectionTo(m_pOwner, player));
    m_Struck = true;
}

void BrAIStatePursueAndPunch::Exit()
{
    m_pOwner->RemoveSteering(GetPursuit());
    if (NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(m_Punch.animation), EndPunchCallBack, this);
}

void BrAIStatePursueAndPunch::EndPunchCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrAIStatePursueAndPunch*>(state)->PunchEnded();
}
