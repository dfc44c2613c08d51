#include "BrAIStateAgentUberHit.h"

#include "BrAgent.h"

BrAIStateAgentUberHit::BrAIStateAgentUberHit(BrEnemy* owner, BrPlayer* target)
    : BrAIStateAgentPunch(owner, target), m_HitCount(0)
{
}

BrAIStateAgentUberHit::~BrAIStateAgentUberHit() = default;

void BrAIStateAgentUberHit::Enter()
{
    BrAIStateAgentPunch::Enter();
    m_HitCount = 0;
    // Set on entry: a strong hit cut short by a blow still counts, and the Agent never charges again.
    static_cast<BrAgent*>(m_pOwner)->SetHasUberHit(true);
}

float BrAIStateAgentUberHit::FirstHitTimer()
{
    return FIRST_WAIT;
}

void BrAIStateAgentUberHit::PunchEnded()
{
    ++m_HitCount;
    if (m_HitCount < PUNCHES)
        SetHitTimer(NEXT_WAIT);
    else
        Attack();
}
