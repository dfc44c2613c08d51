#pragma once

#include "BrGameAsset.h"

// A pit through which characters drop out of the level.
// Minimal stand-in until the pits are built: a level object that the moving states tell apart.
class BrFreeFallZone : public BrGameAsset
{
};
