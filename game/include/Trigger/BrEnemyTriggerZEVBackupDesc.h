#pragma once

#include "BrEnemyTriggerDesc.h"

// Creation parameters of a BrEnemyTriggerZEVBackup: an enemy trigger's.
struct BrEnemyTriggerZEVBackupDesc : public BrEnemyTriggerDesc
{
};
