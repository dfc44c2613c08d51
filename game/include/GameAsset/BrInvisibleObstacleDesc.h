#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a BrInvisibleObstacle: those of every level object.
struct BrInvisibleObstacleDesc : public BrGameAssetDesc
{
};
