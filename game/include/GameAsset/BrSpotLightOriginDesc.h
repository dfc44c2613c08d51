#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a spot light's lamp end: those of every level object.
struct BrSpotLightOriginDesc : public BrGameAssetDesc
{
    BrSpotLightOriginDesc();
};
