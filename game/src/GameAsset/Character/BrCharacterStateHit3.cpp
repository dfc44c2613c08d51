/*
 * Runs blow number 3 of the combo and supplies a newly allocated BrCharacterStateHit4 for the same
 * character as its follow-up.
 */
#include "BrCharacterStateHit3.h"

#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateHit4.h"

using BrCharacterStateHelpers::CharacterOf;

BrCharacterStateHit3::BrCharacterStateHit3(BrCharacter* owner) : BrCharacterStateComboHit(owner, 0, 3) {}

BrCharacterStateHit3::~BrCharacterStateHit3() = default;

BrCharacterState* BrCharacterStateHit3::CreateNextBlow() const
{
    return new BrCharacterStateHit4(CharacterOf(this));
}
