#pragma once

#include "BrAchievementInt.h"

// RiotCop enemies knocked out. Reached at 20.
class BrAchievementRiotCop : public BrAchievementInt
{
public:
    explicit BrAchievementRiotCop(BrApplication* application);
};
