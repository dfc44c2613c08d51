/*
 * Holds the riot cop's shield up: Enter raises it towards the side he faces, and Hit answers a
 * blow on it with sound and animation before the shield pose returns.
 */
#include "BrCharacterStateRiotCopBlock.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrRiotCopNames.h"
#include "BrSoundPlayer.h"
#include "BrWorld.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateRiotCopBlock::BrCharacterStateRiotCopBlock(BrCharacter* owner) : BrCharacterState(owner) {}

BrCharacterStateRiotCopBlock::BrCharacterStateRiotCopBlock(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority)
{
}

BrCharacterStateRiotCopBlock::~BrCharacterStateRiotCopBlock() = default;

void BrCharacterStateRiotCopBlock::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* cop = CharacterOf(this);
    const bool right = FacesRight(cop);
    cop->PlaySpriteAnimation(NoxUnicode(BrNames::RiotCop::ANIM_RAISE_SHIELD), right, false,
                             NoxUnicode(BrNames::RiotCop::ANIM_SHIELD), right, false);
    // The side is kept as 1 or -1 in the last hit direction, where Hit reads it back.
    cop->SetLastHitDirection(NoxVector3D(right ? 1.0f : -1.0f, 0.0f, 0.0f));
}

void BrCharacterStateRiotCopBlock::Hit()
{
    BrCharacter* cop = CharacterOf(this);
    // Without a sound player the blow is silent, but the animation still plays.
    if (BrSoundPlayer* sounds = cop->GetWorld().Sounds())
        sounds->PlayBrSound(NoxUnicode(BrNames::RiotCop::SOUND_SHIELD));
    // Taken from the stored direction, not from his present facing, so the impact plays on the
    // side where the shield was raised.
    const bool right = cop->GetLastHitDirection().GetX() > 0.0f;
    cop->PlaySpriteAnimation(NoxUnicode(BrNames::RiotCop::ANIM_SHIELD_HIT), right, false,
                             NoxUnicode(BrNames::RiotCop::ANIM_SHIELD), right, false);
}
