#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a BrGuideLine.
struct BrGuideLineDesc : public BrGameAssetDesc
{
    BrGuideLineDesc();

    bool m_IsVertical; // true: 2 units thick along x; false: along y
};
