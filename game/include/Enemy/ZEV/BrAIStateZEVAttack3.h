#pragma once

#include "BrAIStateZEVStrikeAttack.h"

// The power attack, within the Hit3 reach.
class BrAIStateZEVAttack3 : public BrAIStateZEVStrikeAttack
{
public:
    BrAIStateZEVAttack3(BrEnemy* owner, BrPlayer* player);
    ~BrAIStateZEVAttack3() override;

protected:
    NoxGameAssetState* CreateStrike() const override;
};
