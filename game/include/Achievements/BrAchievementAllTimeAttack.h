#pragma once

#include "BrAchievementInt.h"

// Time-attack levels finished in order; the level selection reads it as the time-attack progress. Reached
// at 6.
class BrAchievementAllTimeAttack : public BrAchievementInt
{
public:
    explicit BrAchievementAllTimeAttack(BrApplication* application);
};
