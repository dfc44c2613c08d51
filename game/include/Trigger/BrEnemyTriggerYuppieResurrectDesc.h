#pragma once

#include "BrEnemyTriggerDesc.h"

// Creation parameters of a BrEnemyTriggerYuppieResurrect: an enemy trigger's.
struct BrEnemyTriggerYuppieResurrectDesc : public BrEnemyTriggerDesc
{
};
