#pragma once

#include "BrAchievementBool.h"

// The fifth level reached in story mode.
class BrAchievementLvlFour : public BrAchievementBool
{
public:
    explicit BrAchievementLvlFour(BrApplication* application);
};
