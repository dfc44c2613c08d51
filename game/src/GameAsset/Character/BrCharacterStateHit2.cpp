/*
 * Runs blow number 2 of the combo and supplies a newly allocated BrCharacterStateHit3 for the same
 * character as its follow-up.
 */
#include "BrCharacterStateHit2.h"

#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateHit3.h"

using BrCharacterStateHelpers::CharacterOf;

BrCharacterStateHit2::BrCharacterStateHit2(BrCharacter* owner) : BrCharacterStateComboHit(owner, 0, 2) {}

BrCharacterStateHit2::~BrCharacterStateHit2() = default;

BrCharacterState* BrCharacterStateHit2::CreateNextBlow() const
{
    return new BrCharacterStateHit3(CharacterOf(this));
}
