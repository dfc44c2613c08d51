/*
 * Chooses what ZEV does next. Entering the state halts him and draws a random thinking time,
 * Update passes the frame time on to Think, and EndThinkingTime requests either a call for backup
 * or one of three attacks. Both ways out need a target, and both hand over by requesting another
 * AI state.
 */
#include "BrAIStateZEVDecide.h"

#include "BrAIStateZEVAttack1.h"
#include "BrAIStateZEVAttack2.h"
#include "BrAIStateZEVAttack3.h"
#include "BrAIStateZEVCallBackup.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "BrZEV.h"
#include "NoxRandom.h"

BrAIStateZEVDecide::BrAIStateZEVDecide(BrEnemy* owner) : BrAIStateDecide(owner) {}

BrAIStateZEVDecide::~BrAIStateZEVDecide() = default;

void BrAIStateZEVDecide::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    // The remainder picks a whole number of steps below THINKING_STEPS, which is added to
    // SHORTEST_THINKING.
    StartThinking(static_cast<float>(NoxRandom::Next() % THINKING_STEPS) * THINKING_STEP + SHORTEST_THINKING);
}

void BrAIStateZEVDecide::Update(float dt)
{
    if (BrEnemyRoster::TargetPlayer(m_pOwner) == nullptr)
        return;
    // Help rule: a hero held in another enemy's grab gets the power hit at once.
    if (BrEnemy* holder = BrEnemyRoster::FindHolder(m_pOwner))
    {
        m_pOwner->RequestAIState(new BrAIStateZEVAttack3(m_pOwner, holder->GetGrabbedPlayer()));
        return;
    }
    Think(dt);
}

void BrAIStateZEVDecide::EndThinkingTime()
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (target == nullptr)
        return;
    // The call goes before any attack; once he has called, CanCallBackup is false and later rounds
    // reach the random pick.
    if (static_cast<BrZEV*>(m_pOwner)->CanCallBackup())
    {
        m_pOwner->RequestAIState(new BrAIStateZEVCallBackup(m_pOwner));
        return;
    }
    switch (NoxRandom::Next() % ATTACK_KINDS)
    {
    case 0:
        m_pOwner->RequestAIState(new BrAIStateZEVAttack1(m_pOwner, target));
        break;
    case 1:
        m_pOwner->RequestAIState(new BrAIStateZEVAttack2(m_pOwner));
        break;
    default:
        m_pOwner->RequestAIState(new BrAIStateZEVAttack3(m_pOwner, target));
        break;
    }
}

void BrAIStateZEVDecide::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
