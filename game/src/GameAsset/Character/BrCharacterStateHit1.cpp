/*
 * Runs blow number 1 of the combo through BrCharacterStateComboHit and supplies a newly allocated
 * BrCharacterStateHit2 for the same character as the blow that follows.
 */
#include "BrCharacterStateHit1.h"

#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateHit2.h"

using BrCharacterStateHelpers::CharacterOf;

BrCharacterStateHit1::BrCharacterStateHit1(BrCharacter* owner) : BrCharacterStateComboHit(owner, 0, 1) {}

BrCharacterStateHit1::BrCharacterStateHit1(BrCharacter* owner, int priority)
    : BrCharacterStateComboHit(owner, priority, 1)
{
}

BrCharacterStateHit1::~BrCharacterStateHit1() = default;

BrCharacterState* BrCharacterStateHit1::CreateNextBlow() const
{
    return new BrCharacterStateHit2(CharacterOf(this));
}
