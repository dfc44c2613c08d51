#pragma once

#include "BrAchievementBool.h"

// The second level reached in story mode.
class BrAchievementLvlOne : public BrAchievementBool
{
public:
    explicit BrAchievementLvlOne(BrApplication* application);
};
