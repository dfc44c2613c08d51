#pragma once

#include "BrEnemyDesc.h"

// Creation parameters of a TFox: an enemy's, nothing more.
struct BrTFoxDesc : public BrEnemyDesc
{
    BrTFoxDesc();
    BrTFoxDesc(BrTFoxDesc const& other) = default;
    BrTFoxDesc& operator=(BrTFoxDesc const& other) = default;
    ~BrTFoxDesc();
};
