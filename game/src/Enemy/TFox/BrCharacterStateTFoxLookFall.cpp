/*
 * Shows the fox looking up at a falling chandelier, with its animation and sound handed to
 * BrCharacterStatePose; the priority defaults to 0.
 */
#include "BrCharacterStateTFoxLookFall.h"

#include "BrTFoxNames.h"

BrCharacterStateTFoxLookFall::BrCharacterStateTFoxLookFall(BrCharacter* character)
    : BrCharacterStateTFoxLookFall(character, 0)
{
}

BrCharacterStateTFoxLookFall::BrCharacterStateTFoxLookFall(BrCharacter* character, int priority)
    : BrCharacterStatePose(character, priority, BrNames::TFox::ANIM_LOOK_FALL, BrNames::TFox::SOUND_LOOK_FALL)
{
}

BrCharacterStateTFoxLookFall::~BrCharacterStateTFoxLookFall() = default;
