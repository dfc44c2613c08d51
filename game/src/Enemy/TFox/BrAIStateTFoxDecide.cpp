/*
 * Holds the fox on the stop behaviour while he thinks about what to do next. Thirst comes first
 * and leads to drinking; otherwise he attacks a player in reach or, once the thinking time is
 * over, starts to wander.
 */
#include "BrAIStateTFoxDecide.h"

#include "BrAIStateTFoxDrink.h"
#include "BrAIStateTFoxWonder.h"
#include "BrTFox.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

BrAIStateTFoxDecide::BrAIStateTFoxDecide(BrEnemy* owner) : BrAIStateDecide(owner) {}

BrAIStateTFoxDecide::~BrAIStateTFoxDecide() = default;

void BrAIStateTFoxDecide::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    if (static_cast<BrTFox*>(m_pOwner)->GetMustDrink())
        m_pOwner->RequestAIState(new BrAIStateTFoxDrink(m_pOwner));
    // The thinking time is started even when a drink has just been requested.
    StartThinking(DrawThinkingTime(THINKING_TIME_MIN, THINKING_TIME_STEPS));
}

void BrAIStateTFoxDecide::Update(float dt)
{
    Think(dt);
    auto* fox = static_cast<BrTFox*>(m_pOwner);
    // Checked on each update, so thirst that sets in while he thinks also stops him attacking.
    if (!fox->GetMustDrink())
        fox->TryAttack();
}

void BrAIStateTFoxDecide::EndThinkingTime()
{
    if (static_cast<BrTFox*>(m_pOwner)->GetMustDrink())
        m_pOwner->RequestAIState(new BrAIStateTFoxDrink(m_pOwner));
    else
        m_pOwner->RequestAIState(new BrAIStateTFoxWonder(m_pOwner));
}

void BrAIStateTFoxDecide::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
