#pragma once

#include "BrAchievementInt.h"

// FatCat enemies knocked out. Reached at 30.
class BrAchievementFatCat : public BrAchievementInt
{
public:
    explicit BrAchievementFatCat(BrApplication* application);
};
