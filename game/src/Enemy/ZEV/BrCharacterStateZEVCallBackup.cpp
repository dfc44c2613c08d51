#include "BrCharacterStateZEVCallBackup.h"

#include "BrNames.h"

BrCharacterStateZEVCallBackup::BrCharacterStateZEVCallBackup(BrCharacter* owner)
    : BrCharacterStatePose(owner, 0, BrNames::ANIM_ZEV_CALL_BACKUP, BrNames::SOUND_ZEV_CALL_BACKUP)
{
}

BrCharacterStateZEVCallBackup::BrCharacterStateZEVCallBackup(BrCharacter* owner, int priority)
    : BrCharacterStatePose(owner, priority, BrNames::ANIM_ZEV_CALL_BACKUP, BrNames::SOUND_ZEV_CALL_BACKUP)
{
}

BrCharacterStateZEVCallBackup::~BrCharacterStateZEVCallBackup() = default;
