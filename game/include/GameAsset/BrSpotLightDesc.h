#pragma once

#include "BrGameAssetDesc.h"
#include "NoxColor.h"

// Creation parameters of a spot light: those of every level object and the beam's colour.
struct BrSpotLightDesc : public BrGameAssetDesc
{
    BrSpotLightDesc();

    NoxColor m_Color; // 0 to 1 per channel; red, green and blue tint the beam
};
