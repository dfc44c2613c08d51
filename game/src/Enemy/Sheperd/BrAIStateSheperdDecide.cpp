#include "BrAIStateSheperdDecide.h"

#include "BrAIStateSheperdAttack.h"
#include "BrEnemy.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

BrAIStateSheperdDecide::BrAIStateSheperdDecide(BrEnemy* owner) : BrAIState(owner), m_ThinkTime(0.0f) {}

BrAIStateSheperdDecide::~BrAIStateSheperdDecide() = default;

void BrAIStateSheperdDecide::Enter()
{
    m_pOwner->GetSteeringBehaviors()->AddSteeringBehavior(m_pOwner->GetStopBehavior());
    m_ThinkTime = THINK_TIME;
}

void BrAIStateSheperdDecide::Update(float dt)
{
    if (m_ThinkTime <= 0.0f)
        return;
    m_ThinkTime -= dt;
    if (m_ThinkTime <= 0.0f)
        EndThinkingTime();
}

void BrAIStateSheperdDecide::EndThinkingTime()
{
    m_pOwner->GetAIStateMachine()->ChangeState(new BrAIStateSheperdAttack(m_pOwner));
}

void BrAIStateSheperdDecide::Exit()
{
    m_pOwner->GetSteeringBehaviors()->RemoveSteeringBehavior(m_pOwner->GetStopBehavior());
}
