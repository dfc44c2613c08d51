/*
 * Polls on each update until the scooter is enabled and its character state is idle, then requests
 * the attack; a scooter that is still crashing therefore does not charge.
 */
#include "BrAIStateFratboyVespaIdle.h"

#include "BrAIStateFratboyVespaAttack.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemy.h"
#include "NoxTStateMachine.h"

BrAIStateFratboyVespaIdle::BrAIStateFratboyVespaIdle(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateFratboyVespaIdle::~BrAIStateFratboyVespaIdle() = default;

void BrAIStateFratboyVespaIdle::Update(float)
{
    if (m_pOwner->GetEnabled() &&
        dynamic_cast<BrCharacterStateIdle*>(m_pOwner->GetStateMachine()->GetCurrentState()) != nullptr)
        m_pOwner->RequestAIState(new BrAIStateFratboyVespaAttack(m_pOwner));
}
