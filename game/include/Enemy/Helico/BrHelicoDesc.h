#pragma once

#include "BrEnemyDesc.h"

// Creation parameters of a helicopter: an enemy's, nothing of its own.
struct BrHelicoDesc : public BrEnemyDesc
{
    BrHelicoDesc();
    ~BrHelicoDesc();
};
