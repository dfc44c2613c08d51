#pragma once

#include "BrEnemyDesc.h"

// Davaze's descriptor: the enemy's, with its defaults.
struct BrDavazeDesc : public BrEnemyDesc
{
};
