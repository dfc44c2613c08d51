/*
 * A pause before the attack. Enter stops him and starts the shared thinking timer, Update feeds
 * it, and EndThinkingTime moves on to the attack state.
 */
#include "BrAIStateSheperdDecide.h"

#include "BrAIStateSheperdAttack.h"
#include "BrEnemy.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

BrAIStateSheperdDecide::BrAIStateSheperdDecide(BrEnemy* owner) : BrAIStateDecide(owner) {}

BrAIStateSheperdDecide::~BrAIStateSheperdDecide() = default;

void BrAIStateSheperdDecide::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    StartThinking(THINK_TIME);
}

void BrAIStateSheperdDecide::Update(float dt)
{
    Think(dt);
}

void BrAIStateSheperdDecide::EndThinkingTime()
{
    m_pOwner->RequestAIState(new BrAIStateSheperdAttack(m_pOwner));
}

void BrAIStateSheperdDecide::Exit()
{
    // Pairs with Enter; left in place, the stop behaviour would carry over into the pursuit.
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
