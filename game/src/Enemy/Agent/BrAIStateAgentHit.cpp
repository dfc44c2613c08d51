/*
 * Throws one punch after a randomly drawn wait and returns to the attack state when its animation
 * ends.
 */
#include "BrAIStateAgentHit.h"

#include "BrAIStateDecide.h"

BrAIStateAgentHit::BrAIStateAgentHit(BrEnemy* owner, BrPlayer* target) : BrAIStateAgentPunch(owner, target) {}

BrAIStateAgentHit::~BrAIStateAgentHit() = default;

float BrAIStateAgentHit::FirstHitTimer()
{
    return BrAIStateDecide::DrawThinkingTime(SHORTEST_WAIT, WAIT_TENTHS);
}

void BrAIStateAgentHit::PunchEnded()
{
    Attack();
}
