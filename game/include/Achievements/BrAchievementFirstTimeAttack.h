#pragma once

#include "BrAchievementBool.h"

// The first level's time-attack run finished.
class BrAchievementFirstTimeAttack : public BrAchievementBool
{
public:
    explicit BrAchievementFirstTimeAttack(BrApplication* application);
};
