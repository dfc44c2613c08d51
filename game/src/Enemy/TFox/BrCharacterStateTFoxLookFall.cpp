#include "BrCharacterStateTFoxLookFall.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrTFoxNames.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateTFoxLookFall::BrCharacterStateTFoxLookFall(BrCharacter* character)
    : BrCharacterStateTFoxLookFall(character, 0)
{
}

BrCharacterStateTFoxLookFall::BrCharacterStateTFoxLookFall(BrCharacter* character, int priority)
    : BrCharacterState(character, priority)
{
}

BrCharacterStateTFoxLookFall::~BrCharacterStateTFoxLookFall() = default;

void BrCharacterStateTFoxLookFall::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* fox = CharacterOf(this);
    fox->PlaySpriteAnimation(NoxUnicode(BrNames::TFox::ANIM_LOOK_FALL), FacesRight(fox), false);
    fox->PlayBrSound(NoxUnicode(BrNames::TFox::SOUND_LOOK_FALL));
}
