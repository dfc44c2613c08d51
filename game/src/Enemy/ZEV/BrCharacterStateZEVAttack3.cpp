#include "BrCharacterStateZEVAttack3.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrNames.h"

namespace
{
// The frame whose sprite is "ZEV_Coup3_07".
constexpr unsigned int kPowerFrame = 7;
} // namespace

BrCharacterStateZEVAttack3::BrCharacterStateZEVAttack3(BrCharacter* owner)
    : BrCharacterStateZEVAttack3(owner, 0)
{
}

BrCharacterStateZEVAttack3::BrCharacterStateZEVAttack3(BrCharacter* owner, int priority)
    : BrCharacterStateBlows(owner, priority, BrNames::ANIM_ZEV_POWER, Hit3,
                            {{kPowerFrame, BrNames::MSG_HIT_ZEV_POWER}})
{
}

BrCharacterStateZEVAttack3::~BrCharacterStateZEVAttack3() = default;

void BrCharacterStateZEVAttack3::Enter()
{
    BrCharacterStateBlows::Enter();
    BrCharacterStateHelpers::CharacterOf(this)->PlayBrSound(NoxUnicode(BrNames::SOUND_ZEV_POWER));
}
