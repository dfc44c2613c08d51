#include "BrCharacterStateYuppieRicane.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrNames.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateYuppieRicane::BrCharacterStateYuppieRicane(BrCharacter* character)
    : BrCharacterStateYuppieRicane(character, 0)
{
}

BrCharacterStateYuppieRicane::BrCharacterStateYuppieRicane(BrCharacter* character, int priority)
    : BrCharacterState(character, priority)
{
}

BrCharacterStateYuppieRicane::~BrCharacterStateYuppieRicane() = default;

void BrCharacterStateYuppieRicane::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* yuppie = CharacterOf(this);
    yuppie->PlaySpriteAnimation(NoxUnicode(BrNames::Yuppie::ANIM_RICANE), FacesRight(yuppie), false);
    yuppie->PlayBrSound(NoxUnicode(BrNames::Yuppie::SOUND_RICTUS));
}
