/*
 * Shows a character in one named animation, turned the way it faces, with a sound if one is given;
 * both start on Enter, and nothing here ends the state.
 */
#include "BrCharacterStatePose.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"

BrCharacterStatePose::BrCharacterStatePose(BrCharacter* owner, int priority, char const* animation,
                                           char const* sound)
    : BrCharacterState(owner, priority), m_Animation(animation), m_Sound(sound)
{
}

BrCharacterStatePose::~BrCharacterStatePose() = default;

void BrCharacterStatePose::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* owner = GetCharacter();
    owner->PlaySpriteAnimation(NoxUnicode(m_Animation), BrCharacterStateHelpers::FacesRight(owner), false);
    if (m_Sound != nullptr)
        owner->PlayBrSound(NoxUnicode(m_Sound));
}
