#pragma once

#include "BrAchievementInt.h"

// Survival arenas won in order; the level selection reads it as the survival progress. Reached at 6.
class BrAchievementAllArena : public BrAchievementInt
{
public:
    explicit BrAchievementAllArena(BrApplication* application);
};
