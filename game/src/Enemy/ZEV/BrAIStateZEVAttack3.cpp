/*
 * Supplies the shared strike attack with the Hit3 range kind, the power animation and the
 * character state that performs the blow.
 */
#include "BrAIStateZEVAttack3.h"

#include "BrCharacterStateZEVAttack3.h"
#include "BrEnemy.h"
#include "BrZEVNames.h"

BrAIStateZEVAttack3::BrAIStateZEVAttack3(BrEnemy* owner, BrPlayer* player)
    : BrAIStateZEVStrikeAttack(owner, player, Hit3, BrNames::ZEV::ANIM_POWER)
{
}

BrAIStateZEVAttack3::~BrAIStateZEVAttack3() = default;

NoxGameAssetState* BrAIStateZEVAttack3::CreateStrike() const
{
    return new BrCharacterStateZEVAttack3(m_pOwner);
}
