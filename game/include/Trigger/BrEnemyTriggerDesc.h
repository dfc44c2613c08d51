#pragma once

#include "BrTriggerDesc.h"

// Creation parameters of a BrEnemyTrigger: a trigger's (the enemy list is filled after creation).
struct BrEnemyTriggerDesc : public BrTriggerDesc
{
};
