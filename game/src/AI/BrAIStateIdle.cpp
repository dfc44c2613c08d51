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
        m_pOwner->GetSteeringBehaviors()->AddSteeringBehavior(stop);
}

void BrAIStateIdle::Exit()
{
    if (NoxSteeringBehaviorStop* stop = m_pOwner->GetStopBehavior())
        m_pOwner->GetSteeringBehaviors()->RemoveSteeringBehavior(stop);
}

void BrAIStateIdle::Update(float)
{
    if (m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed())
        if (NoxSteeringBehaviorStop* stop = m_pOwner->GetStopBehavior())
            m_pOwner->GetSteeringBehaviors()->RemoveSteeringBehavior(stop);
    if (!m_pOwner->GetIsAIActive() || !m_pOwner->GetEnabled())
        return;
    if (dynamic_cast<BrCharacterStateIdle*>(m_pOwner->GetStateMachine()->GetCurrentState()) == nullptr)
        return;
    // Each class names its own decision state, so this state knows no enemy class.
    if (BrAIState* decide = m_pOwner->CreateDecideState())
        m_pOwner->GetAIStateMachine()->ChangeState(decide);
}
