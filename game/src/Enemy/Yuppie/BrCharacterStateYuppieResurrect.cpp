/*
 * Plays the resurrect animation, mirrored when the Yuppie faces right, together with his special
 * sound. It raises nobody itself: BrAIStateYuppieResurrect waits for the end of this animation to
 * do that.
 */
#include "BrCharacterStateYuppieResurrect.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrYuppieNames.h"

using namespace BrCharacterStateHelpers;

// Without a given priority the state takes 0.
BrCharacterStateYuppieResurrect::BrCharacterStateYuppieResurrect(BrCharacter* character)
    : BrCharacterStateYuppieResurrect(character, 0)
{
}

BrCharacterStateYuppieResurrect::BrCharacterStateYuppieResurrect(BrCharacter* character, int priority)
    : BrCharacterState(character, priority)
{
}

BrCharacterStateYuppieResurrect::~BrCharacterStateYuppieResurrect() = default;

void BrCharacterStateYuppieResurrect::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* yuppie = CharacterOf(this);
    yuppie->PlaySpriteAnimation(NoxUnicode(BrNames::Yuppie::ANIM_RESURRECT), FacesRight(yuppie), false);
    yuppie->PlayBrSound(NoxUnicode(BrNames::Yuppie::SOUND_SPECIAL));
}
