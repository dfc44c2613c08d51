#pragma once

#include "BrAchievementBool.h"

// The fourth level reached in story mode.
class BrAchievementLvlThree : public BrAchievementBool
{
public:
    explicit BrAchievementLvlThree(BrApplication* application);
};
