#pragma once

#include "BrEnemyTriggerDesc.h"

// Creation parameters of a BrEnemyTriggerRun: an enemy trigger's.
struct BrEnemyTriggerRunDesc : public BrEnemyTriggerDesc
{
};
