/*
 * Starts the black hole animation and its sound on entry, facing the way Davaze already faces. It
 * creates no hole: the AI state listens for the end of this same animation and does that.
 */
#include "BrCharacterStateDavazeBlackHole.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrDavazeNames.h"

BrCharacterStateDavazeBlackHole::BrCharacterStateDavazeBlackHole(BrCharacter* davaze, int priority)
    : BrCharacterState(davaze, priority)
{
}

BrCharacterStateDavazeBlackHole::~BrCharacterStateDavazeBlackHole() = default;

void BrCharacterStateDavazeBlackHole::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* davaze = GetCharacter();
    davaze->PlaySpriteAnimation(NoxUnicode(BrNames::Davaze::ANIM_BLACK_HOLE),
                                BrCharacterStateHelpers::FacesRight(davaze), false);
    davaze->PlayBrSound(NoxUnicode(BrNames::Davaze::SOUND_BLACK_HOLE));
}

void BrCharacterStateDavazeBlackHole::Update(float dt)
{
    BrCharacterState::Update(dt);
}
