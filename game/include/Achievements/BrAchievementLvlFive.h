#pragma once

#include "BrAchievementBool.h"

// The sixth level reached in story mode.
class BrAchievementLvlFive : public BrAchievementBool
{
public:
    explicit BrAchievementLvlFive(BrApplication* application);
};
