#pragma once

#include "BrAchievementBool.h"

// The third level reached in story mode.
class BrAchievementLvlTwo : public BrAchievementBool
{
public:
    explicit BrAchievementLvlTwo(BrApplication* application);
};
