#pragma once

#include "BrAchievementInt.h"

// Ivy enemies knocked out. Reached at 50.
class BrAchievementIvy : public BrAchievementInt
{
public:
    explicit BrAchievementIvy(BrApplication* application);
};
