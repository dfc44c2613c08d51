/*
 * Gives BrCharacterStatePose the animation and sound of ZEV's call for backup; the two
 * constructors differ only in the priority, which is 0 unless given.
 */
#include "BrCharacterStateZEVCallBackup.h"

#include "BrZEVNames.h"

BrCharacterStateZEVCallBackup::BrCharacterStateZEVCallBackup(BrCharacter* owner)
    : BrCharacterStatePose(owner, 0, BrNames::ZEV::ANIM_CALL_BACKUP, BrNames::ZEV::SOUND_CALL_BACKUP)
{
}

BrCharacterStateZEVCallBackup::BrCharacterStateZEVCallBackup(BrCharacter* owner, int priority)
    : BrCharacterStatePose(owner, priority, BrNames::ZEV::ANIM_CALL_BACKUP, BrNames::ZEV::SOUND_CALL_BACKUP)
{
}

BrCharacterStateZEVCallBackup::~BrCharacterStateZEVCallBackup() = default;
