#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of Davaze's black hole: those of every level object.
struct BrFinancialBlackHoleDesc : public BrGameAssetDesc
{
};
