#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a pit: those of every level object.
struct BrFreeFallZoneDesc : public BrGameAssetDesc
{
    BrFreeFallZoneDesc();
};
