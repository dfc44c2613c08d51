#pragma once

#include "BrAchievementInt.h"

// Agent enemies knocked out. Reached at 30.
class BrAchievementSecu : public BrAchievementInt
{
public:
    explicit BrAchievementSecu(BrApplication* application);
};
