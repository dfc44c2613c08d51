#include "BrAIStateTFoxDecide.h"

#include "BrAIStateTFoxDrink.h"
#include "BrAIStateTFoxWonder.h"
#include "BrTFox.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

BrAIStateTFoxDecide::BrAIStateTFoxDecide(BrEnemy* owner) : BrAIState(owner), m_fThinkingTime(0.0f) {}

BrAIStateTFoxDecide::~BrAIStateTFoxDecide() = default;

void BrAIStateTFoxDecide::Enter()
{
    m_pOwner->GetSteeringBehaviors()->AddSteeringBehavior(m_pOwner->GetStopBehavior());
    if (static_cast<BrTFox*>(m_pOwner)->GetMustDrink())
        m_pOwner->RequestAIState(new BrAIStateTFoxDrink(m_pOwner));
    m_fThinkingTime = THINKING_TIME_MIN + static_cast<float>(NoxRandom::Next() % THINKING_TIME_STEPS) / 10.0f;
}

void BrAIStateTFoxDecide::Update(float dt)
{
    if (m_fThinkingTime > 0.0f)
    {
        m_fThinkingTime -= dt;
        if (m_fThinkingTime <= 0.0f)
            EndThinkingTime();
    }
    auto* fox = static_cast<BrTFox*>(m_pOwner);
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
    m_pOwner->GetSteeringBehaviors()->RemoveSteeringBehavior(m_pOwner->GetStopBehavior());
}
