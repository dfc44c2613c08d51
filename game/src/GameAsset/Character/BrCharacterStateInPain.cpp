#include "BrCharacterStateInPain.h"

#include "BrCharacter.h"
#include "BrCharacterStateIdle.h"
#include "NoxTStateMachine.h"

namespace
{
constexpr float PAIN_DURATION = 0.5f; // seconds
} // namespace

BrCharacterStateInPain::BrCharacterStateInPain(BrCharacter* owner) : BrCharacterState(owner), m_PainTime(0.0f) {}

BrCharacterStateInPain::BrCharacterStateInPain(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority), m_PainTime(0.0f)
{
}

BrCharacterStateInPain::~BrCharacterStateInPain() = default;

void BrCharacterStateInPain::Enter()
{
    BrCharacterState::Enter();
    m_PainTime = 0.0f;
}

void BrCharacterStateInPain::Update(float dt)
{
    BrCharacterState::Update(dt);
    m_PainTime += dt;
    if (m_PainTime >= PAIN_DURATION)
        GetCharacter()->GetStateMachine()->ChangeState(new BrCharacterStateIdle(GetCharacter()));
}
