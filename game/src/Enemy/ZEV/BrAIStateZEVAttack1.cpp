/*
 * Supplies the shared strike attack with the Hit1 range kind, the combo animation and the
 * character state that performs the blow.
 */
#include "BrAIStateZEVAttack1.h"

#include "BrCharacterStateZEVAttack1.h"
#include "BrEnemy.h"
#include "BrZEVNames.h"

BrAIStateZEVAttack1::BrAIStateZEVAttack1(BrEnemy* owner, BrPlayer* player)
    : BrAIStateZEVStrikeAttack(owner, player, Hit1, BrNames::ZEV::ANIM_COMBO)
{
}

BrAIStateZEVAttack1::~BrAIStateZEVAttack1() = default;

NoxGameAssetState* BrAIStateZEVAttack1::CreateStrike() const
{
    return new BrCharacterStateZEVAttack1(m_pOwner);
}
