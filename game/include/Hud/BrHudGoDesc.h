#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a BrHudGo.
struct BrHudGoDesc : public BrGameAssetDesc
{
    BrHudGoDesc();

    bool m_bRight; // true points right, false left
};
