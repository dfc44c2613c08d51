#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a missile: those of every level object.
struct BrMissileDesc : public BrGameAssetDesc
{
    BrMissileDesc();
};
