#pragma once

#include "BrAchievementInt.h"

// ZEV enemies knocked out. Reached at 20.
class BrAchievementZEV : public BrAchievementInt
{
public:
    explicit BrAchievementZEV(BrApplication* application);
};
