#include "BrCharacterStateFall.h"

#include "BrCharacter.h"
#include "BrCharacterStateIdle.h"
#include "NoxTStateMachine.h"

namespace
{
constexpr float LYING_TIME = 1.0f; // seconds
} // namespace

BrCharacterStateFall::BrCharacterStateFall(BrCharacter* character, bool forceKO, bool)
    : BrCharacterState(character), m_ForceKO(forceKO), m_Done(false)
{
}

BrCharacterStateFall::BrCharacterStateFall(BrCharacter* character, int priority, bool forceKO, bool)
    : BrCharacterState(character, priority), m_ForceKO(forceKO), m_Done(false)
{
}

BrCharacterStateFall::~BrCharacterStateFall() = default;

void BrCharacterStateFall::Update(float dt)
{
    BrCharacterState::Update(dt);
    if (m_Done || m_TimeInState < LYING_TIME)
        return;
    m_Done = true;
    BrCharacter* character = GetCharacter();
    if (m_ForceKO || character->GetCurrentHitPoints() < 1)
        character->KO();
    else
        character->GetStateMachine()->ChangeState(new BrCharacterStateIdle(character));
}
