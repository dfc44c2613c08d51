#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of an effect particle: a level object's.
struct BrFxParticleDesc : public BrGameAssetDesc
{
    BrFxParticleDesc();
};
