/*
 * Runs blow number 4 and ends the combo: its follow-up is null, which callers must allow for.
 */
#include "BrCharacterStateHit4.h"

#include "BrCharacterStateHelpers.h"

using BrCharacterStateHelpers::CharacterOf;

BrCharacterStateHit4::BrCharacterStateHit4(BrCharacter* owner) : BrCharacterStateComboHit(owner, 0, 4) {}

BrCharacterStateHit4::~BrCharacterStateHit4() = default;

BrCharacterState* BrCharacterStateHit4::CreateNextBlow() const
{
    return nullptr;
}
