/*
 * Holds Junior in place while BrCharacterStateJuniorHein runs, the one character state in which
 * BrJunior::IsGrabbable answers yes. Exit takes the stop steering off again.
 */
#include "BrAIStateJuniorPanic.h"

#include "BrCharacterStateJuniorHein.h"
#include "BrEnemy.h"
#include "NoxSteeringBehaviorStop.h"

BrAIStateJuniorPanic::BrAIStateJuniorPanic(BrEnemy* junior) : BrAIState(junior) {}

BrAIStateJuniorPanic::~BrAIStateJuniorPanic() = default;

void BrAIStateJuniorPanic::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    m_pOwner->RequestCharacterState(new BrCharacterStateJuniorHein(m_pOwner));
}

void BrAIStateJuniorPanic::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
