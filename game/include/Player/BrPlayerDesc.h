#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a hero: the object's, then the player's index.
// Minimal stand-in until the heroes are built.
struct BrPlayerDesc : public BrGameAssetDesc
{
    BrPlayerDesc();
    BrPlayerDesc(BrPlayerDesc const& other) = default;
    BrPlayerDesc& operator=(BrPlayerDesc const& other) = default;
    ~BrPlayerDesc();

    unsigned int m_PlayerIndex; // 0 for player 1, 1 for player 2
};
