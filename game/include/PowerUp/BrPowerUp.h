#pragma once

#include "BrGameAsset.h"

// A pick-up item lying in the level.
// Minimal stand-in until the power-ups are built: an object that props can hide and reveal.
class BrPowerUp : public BrGameAsset
{
public:
    BrPowerUp();
    ~BrPowerUp() override;
};
