#pragma once

#include "BrAchievementBool.h"

// The seventh level reached in story mode.
class BrAchievementLvlSix : public BrAchievementBool
{
public:
    explicit BrAchievementLvlSix(BrApplication* application);
};
