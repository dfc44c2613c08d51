/*
 * Shows the panic animation with its sound, which Exit stops so that it does not outlast the pose.
 */
#include "BrCharacterStateJuniorHein.h"

#include "BrCharacter.h"
#include "BrJuniorNames.h"

BrCharacterStateJuniorHein::BrCharacterStateJuniorHein(BrCharacter* junior)
    : BrCharacterStatePose(junior, 0, BrNames::Junior::ANIM_PANIC, BrNames::Junior::SOUND_ALONE)
{
}

BrCharacterStateJuniorHein::~BrCharacterStateJuniorHein() = default;

void BrCharacterStateJuniorHein::Exit()
{
    GetCharacter()->StopBrSound(NoxUnicode(BrNames::Junior::SOUND_ALONE));
}
