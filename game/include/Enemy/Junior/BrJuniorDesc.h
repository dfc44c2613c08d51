#pragma once

#include "BrEnemyDesc.h"

// Junior's descriptor: the enemy's, with its defaults.
struct BrJuniorDesc : public BrEnemyDesc
{
};
