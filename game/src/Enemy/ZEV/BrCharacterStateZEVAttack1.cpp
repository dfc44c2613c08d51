/*
 * Sets up ZEV's combo for BrCharacterStateBlows: the combo animation, Hit1 and three blows on
 * frames 2, 4 and 6, of which the last carries a message of its own.
 */
#include "BrCharacterStateZEVAttack1.h"

#include "BrNames.h"
#include "BrZEVNames.h"

namespace
{
std::vector<BrCharacterStateBlows::Blow> const kCombo = {
    {2, BrNames::MSG_HIT_ZEV_COMBO}, {4, BrNames::MSG_HIT_ZEV_COMBO}, {6, BrNames::MSG_HIT_ZEV_END_COMBO}};
} // namespace

BrCharacterStateZEVAttack1::BrCharacterStateZEVAttack1(BrCharacter* owner)
    : BrCharacterStateZEVAttack1(owner, 0)
{
}

BrCharacterStateZEVAttack1::BrCharacterStateZEVAttack1(BrCharacter* owner, int priority)
    : BrCharacterStateBlows(owner, priority, BrNames::ZEV::ANIM_COMBO, Hit1, kCombo)
{
}

BrCharacterStateZEVAttack1::~BrCharacterStateZEVAttack1() = default;
