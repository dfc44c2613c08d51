#pragma once

#include "BrEnemyDesc.h"

// Creation parameters of a Sheperd: an enemy's, nothing of its own.
struct BrSheperdDesc : public BrEnemyDesc
{
    BrSheperdDesc();
    ~BrSheperdDesc();
};
