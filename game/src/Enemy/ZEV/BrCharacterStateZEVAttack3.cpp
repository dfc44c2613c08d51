/*
 * Sets up ZEV's power hit for BrCharacterStateBlows: one animation, Hit3 and a single blow on
 * POWER_FRAME. Enter adds the sound once the base class has entered the state.
 */
#include "BrCharacterStateZEVAttack3.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrNames.h"
#include "BrZEVNames.h"

namespace
{
// The frame whose sprite is "ZEV_Coup3_07".
} // namespace

BrCharacterStateZEVAttack3::BrCharacterStateZEVAttack3(BrCharacter* owner)
    : BrCharacterStateZEVAttack3(owner, 0)
{
}

BrCharacterStateZEVAttack3::BrCharacterStateZEVAttack3(BrCharacter* owner, int priority)
    : BrCharacterStateBlows(owner, priority, BrNames::ZEV::ANIM_POWER, Hit3,
                            {{POWER_FRAME, BrNames::MSG_HIT_ZEV_POWER}})
{
}

BrCharacterStateZEVAttack3::~BrCharacterStateZEVAttack3() = default;

void BrCharacterStateZEVAttack3::Enter()
{
    BrCharacterStateBlows::Enter();
    BrCharacterStateHelpers::CharacterOf(this)->PlayBrSound(NoxUnicode(BrNames::ZEV::SOUND_POWER));
}
