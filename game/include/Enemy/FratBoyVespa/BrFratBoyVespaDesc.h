#pragma once

#include "BrEnemyDesc.h"

// Creation parameters of a scooter rider: an enemy's, nothing of its own.
struct BrFratBoyVespaDesc : public BrEnemyDesc
{
    BrFratBoyVespaDesc();
    ~BrFratBoyVespaDesc();
};
