#include "BrAIStateTFoxLookFall.h"

#include "BrCharacterStateTFoxLookFall.h"
#include "BrEnemy.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

namespace
{
constexpr int LOOK_FALL_PRIORITY = 10;
} // namespace

BrAIStateTFoxLookFall::BrAIStateTFoxLookFall(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateTFoxLookFall::BrAIStateTFoxLookFall(BrEnemy* owner, int priority) : BrAIState(owner, priority) {}

BrAIStateTFoxLookFall::~BrAIStateTFoxLookFall() = default;

void BrAIStateTFoxLookFall::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    m_pOwner->RequestCharacterState(new BrCharacterStateTFoxLookFall(m_pOwner, LOOK_FALL_PRIORITY));
}

void BrAIStateTFoxLookFall::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
