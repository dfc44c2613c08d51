#pragma once

#include "BrEnemyTriggerDesc.h"

// Creation parameters of a BrEnemyTriggerSpawnFall: an enemy trigger's.
struct BrEnemyTriggerSpawnFallDesc : public BrEnemyTriggerDesc
{
};
