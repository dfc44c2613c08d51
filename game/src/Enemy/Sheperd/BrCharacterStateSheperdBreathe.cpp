/*
 * Shows the Sheperd's breathing animation through BrCharacterStatePose, which does all the work;
 * without a given priority the state uses 0.
 */
#include "BrCharacterStateSheperdBreathe.h"

#include "BrSheperdNames.h"

BrCharacterStateSheperdBreathe::BrCharacterStateSheperdBreathe(BrCharacter* owner)
    : BrCharacterStateSheperdBreathe(owner, 0)
{
}

BrCharacterStateSheperdBreathe::BrCharacterStateSheperdBreathe(BrCharacter* owner, int priority)
    : BrCharacterStatePose(owner, priority, BrNames::Sheperd::ANIM_BREATHE)
{
}

BrCharacterStateSheperdBreathe::~BrCharacterStateSheperdBreathe() = default;
