#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a prop: those of every level object. The type text selects the prop's entry of
// "Obstacles.xml"; the start animation is the look of a prop whose type has no entry.
struct BrObstacleDesc : public BrGameAssetDesc
{
    BrObstacleDesc();
};
