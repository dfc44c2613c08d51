#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a power-up: a level object's; the type text is the item's name.
struct BrPowerUpDesc : public BrGameAssetDesc
{
    BrPowerUpDesc();
};
