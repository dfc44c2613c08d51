#pragma once

#include "BrAchievementBool.h"

// The last wave of a survival arena beaten.
class BrAchievementFirstArena : public BrAchievementBool
{
public:
    explicit BrAchievementFirstArena(BrApplication* application);
};
