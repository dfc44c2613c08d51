#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a BrUnjumpableZone: those of every level object.
struct BrUnjumpableZoneDesc : public BrGameAssetDesc
{
};
