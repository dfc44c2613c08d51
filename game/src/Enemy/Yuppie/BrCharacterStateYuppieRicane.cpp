/*
 * Hands the ricane animation and the rictus sound to the shared pose state; the attack and dodge
 * states return to deciding when that animation ends.
 */
#include "BrCharacterStateYuppieRicane.h"

#include "BrYuppieNames.h"

BrCharacterStateYuppieRicane::BrCharacterStateYuppieRicane(BrCharacter* character)
    : BrCharacterStateYuppieRicane(character, 0)
{
}

BrCharacterStateYuppieRicane::BrCharacterStateYuppieRicane(BrCharacter* character, int priority)
    : BrCharacterStatePose(character, priority, BrNames::Yuppie::ANIM_RICANE, BrNames::Yuppie::SOUND_RICTUS)
{
}

BrCharacterStateYuppieRicane::~BrCharacterStateYuppieRicane() = default;
