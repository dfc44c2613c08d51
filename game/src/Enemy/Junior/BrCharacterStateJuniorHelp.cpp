/*
 * Shows the help animation as a pose, with no sound of its own.
 */
#include "BrCharacterStateJuniorHelp.h"

#include "BrJuniorNames.h"

BrCharacterStateJuniorHelp::BrCharacterStateJuniorHelp(BrCharacter* junior)
    : BrCharacterStatePose(junior, 0, BrNames::Junior::ANIM_HELP)
{
}

BrCharacterStateJuniorHelp::~BrCharacterStateJuniorHelp() = default;
