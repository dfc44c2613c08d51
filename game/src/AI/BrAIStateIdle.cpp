#include "BrAIStateIdle.h"

#include "BrCharacterStateIdle.h"
#include "BrEnemy.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

BrAIStateIdle::BrAIStateIdle(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateIdle::BrAIStateIdle(BrEnemy* owner, int priority) : BrAIState(owner, priority) {}

BrAIStateIdle::~BrAIStateIdle() = default;

void BrAIStateIdle::Enter()
{
    if (NoxSteeringBehaviorStop* stop = m_pOwner->GetStopBehavior())
        m_pOwner->AddSteering(stop);
}

void BrAIStateIdle::Exit()
{
    if (NoxSteeringBehaviorStop* stop = m_pOwner->GetStopBehavior())
        m_pOwner->RemoveSteering(stop);
}

void BrAIStateIdle::Update(float)
{
    if (m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed())
        if (NoxSteeringBehaviorStop* stop = m_pOwner->GetStopBehavior())
            m_pOwner->RemoveSteering(stop);
    NoxTStateMachine<NoxGameAsset>* character = m_pOwner->GetStateMachine();
    // A charge or a shield whose AI state was replaced (AI switched off, reset by a hit that did not
    // reach the character) would hold the character for ever: it stands up.
    auto* held = dynamic_cast<BrCharacterState*>(character->GetCurrentState());
    if (held != nullptr && held->IsHeldByAI() && character->GetPendingState() == nullptr)
        character->ChangeState(new BrCharacterStateIdle(m_pOwner));
    if (!m_pOwner->GetIsAIActive() || !m_pOwner->GetEnabled())
        return;
    if (dynamic_cast<BrCharacterStateIdle*>(character->GetCurrentState()) == nullptr)
        return;
    // Each class names its own decision state, so this state knows no enemy class.
    if (BrAIState* decide = m_pOwner->CreateDecideState())
        m_pOwner->RequestAIState(decide);
}
