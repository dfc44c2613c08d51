#pragma once

#include "BrEnemyTriggerDesc.h"

// Creation parameters of a BrEnemyTriggerSpawn: an enemy trigger's.
struct BrEnemyTriggerSpawnDesc : public BrEnemyTriggerDesc
{
};
