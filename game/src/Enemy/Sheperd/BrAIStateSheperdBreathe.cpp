/*
 * A timed rest: he stands still in the breathing character state until the time is up, then goes
 * back to idle and to deciding.
 */
#include "BrAIStateSheperdBreathe.h"

#include "BrAIStateSheperdDecide.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateSheperdBreathe.h"
#include "BrEnemy.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

BrAIStateSheperdBreathe::BrAIStateSheperdBreathe(BrEnemy* owner) : BrAIState(owner), m_BreathTime(BREATH_TIME)
{
}

BrAIStateSheperdBreathe::~BrAIStateSheperdBreathe() = default;

void BrAIStateSheperdBreathe::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    m_pOwner->RequestCharacterState(new BrCharacterStateSheperdBreathe(m_pOwner));
    m_BreathTime = BREATH_TIME;
}

void BrAIStateSheperdBreathe::Update(float dt)
{
    if (m_BreathTime > 0.0f)
    {
        // The update that uses up the time still returns. With 0.01 left and a step of 0.016 it
        // falls to -0.006, and he moves on at the next update.
        m_BreathTime -= dt;
        return;
    }
    m_pOwner->RequestCharacterState(new BrCharacterStateIdle(m_pOwner));
    m_pOwner->RequestAIState(new BrAIStateSheperdDecide(m_pOwner));
}

void BrAIStateSheperdBreathe::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
