#pragma once

#include "BrEnemyDesc.h"

// Creation parameters of a FratBoy: an enemy's, nothing of its own.
struct BrFratBoyDesc : public BrEnemyDesc
{
    BrFratBoyDesc();
    ~BrFratBoyDesc();
};
