/*
 * Supplies the throw animation and sound to the shared pose state; the AI state launches the
 * grenade when that animation ends.
 */
#include "BrCharacterStateFRedoreAttack3.h"

#include "BrFRedoreNames.h"

BrCharacterStateFRedoreAttack3::BrCharacterStateFRedoreAttack3(BrCharacter* owner)
    : BrCharacterStateFRedoreAttack3(owner, 0)
{
}

BrCharacterStateFRedoreAttack3::BrCharacterStateFRedoreAttack3(BrCharacter* owner, int priority)
    : BrCharacterStatePose(owner, priority, BrNames::FRedore::ANIM_THROW, BrNames::FRedore::SOUND_THROW)
{
}

BrCharacterStateFRedoreAttack3::~BrCharacterStateFRedoreAttack3() = default;
