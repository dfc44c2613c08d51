#include "BrCharacterStateZEVCallBackup.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrNames.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateZEVCallBackup::BrCharacterStateZEVCallBackup(BrCharacter* owner) : BrCharacterState(owner) {}

BrCharacterStateZEVCallBackup::BrCharacterStateZEVCallBackup(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority)
{
}

BrCharacterStateZEVCallBackup::~BrCharacterStateZEVCallBackup() = default;

void BrCharacterStateZEVCallBackup::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* zev = CharacterOf(this);
    zev->PlaySpriteAnimation(NoxUnicode(BrNames::ANIM_ZEV_CALL_BACKUP), FacesRight(zev), false);
    zev->PlayBrSound(NoxUnicode(BrNames::SOUND_ZEV_CALL_BACKUP));
}
