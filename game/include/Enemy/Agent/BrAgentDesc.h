#pragma once

#include "BrEnemyDesc.h"

// The Agent's descriptor: the enemy's, with its defaults (AI mode 0).
struct BrAgentDesc : public BrEnemyDesc
{
};
