#include "BrAIStateIdle.h"

#include "BrCharacterStateIdle.h"
#include "BrEnemy.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

BrAIStateIdle::BrAIStateIdle(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateIdle::BrAIStateIdle(BrEnemy* owner, int priority) : BrAIState(owner, priority) {}

BrAIStateIdle::~BrAIStateIdle() = default;

namespace
{
// Another behaviour in the set (a script's walk) steers the enemy: a brake summed with it fights it, the
// speed swinging from frame to frame, and a walker held back on one side never comes to rest.
bool SteeredByOther(BrEnemy const* enemy, NoxSteeringBehaviorStop* stop)
{
    NoxSteeringBehaviors const* set = enemy->GetSteeringBehaviors();
    unsigned int const others =
        set->GetSteeringBehaviorCount() - (stop->GetSteeringBehaviors() == set ? 1u : 0u);
    return others > 0;
}
} // namespace

void BrAIStateIdle::Enter()
{
    if (NoxSteeringBehaviorStop* stop = m_pOwner->GetStopBehavior())
        if (!SteeredByOther(m_pOwner, stop))
            m_pOwner->AddSteering(stop);
}

void BrAIStateIdle::Exit()
{
    if (NoxSteeringBehaviorStop* stop = m_pOwner->GetStopBehavior())
        m_pOwner->RemoveSteering(stop);
}

void BrAIStateIdle::Update(float)
{
    if (NoxSteeringBehaviorStop* stop = m_pOwner->GetStopBehavior())
    {
        if (m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed() || SteeredByOther(m_pOwner, stop))
            m_pOwner->RemoveSteering(stop);
        // Set moving again once the brake was off (a push), nothing would end his walk: he brakes again.
        else if (stop->GetSteeringBehaviors() == nullptr)
            m_pOwner->AddSteering(stop);
    }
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
