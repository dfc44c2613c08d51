#pragma once

#include "BrAIStateZEVStrikeAttack.h"

// The combo attack, within the Hit1 reach.
class BrAIStateZEVAttack1 : public BrAIStateZEVStrikeAttack
{
public:
    BrAIStateZEVAttack1(BrEnemy* owner, BrPlayer* player);
    ~BrAIStateZEVAttack1() override;

protected:
    NoxGameAssetState* CreateStrike() const override;
};
