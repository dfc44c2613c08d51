#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of Davaze's burning money: those of every level object.
struct BrBurningMoneyDesc : public BrGameAssetDesc
{
};
