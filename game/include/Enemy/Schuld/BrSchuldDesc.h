#pragma once

#include "BrEnemyDesc.h"

// Creation parameters of a Schuld: an enemy's, nothing of its own.
struct BrSchuldDesc : public BrEnemyDesc
{
    BrSchuldDesc();
    ~BrSchuldDesc();
};
