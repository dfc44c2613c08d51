#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a BrWayPoint: those of every level object.
struct BrWayPointDesc : public BrGameAssetDesc
{
};
