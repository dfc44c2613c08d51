/*
 * Shows the Sheperd's hurt animation through BrCharacterStatePose, adding nothing but the
 * animation name and a default priority of 0.
 */
#include "BrCharacterStateSheperdHurt.h"

#include "BrSheperdNames.h"

BrCharacterStateSheperdHurt::BrCharacterStateSheperdHurt(BrCharacter* owner)
    : BrCharacterStateSheperdHurt(owner, 0)
{
}

BrCharacterStateSheperdHurt::BrCharacterStateSheperdHurt(BrCharacter* owner, int priority)
    : BrCharacterStatePose(owner, priority, BrNames::Sheperd::ANIM_HURT)
{
}

BrCharacterStateSheperdHurt::~BrCharacterStateSheperdHurt() = default;
