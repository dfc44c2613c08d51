#pragma once

#include "BrGameAssetDesc.h"
#include "NoxButtonDesc.h"

// Creation parameters of a BrButton: the engine button's, then a game object's, which creation does not
// read (Spawn builds the background from a descriptor of its own).
struct BrButtonDesc : public NoxButtonDesc
{
    BrButtonDesc();
    BrButtonDesc(BrButtonDesc const& other) = default;
    BrButtonDesc& operator=(BrButtonDesc const& other) = default;
    ~BrButtonDesc();

    BrGameAssetDesc m_BackgroundDesc; // the game object's defaults
};
