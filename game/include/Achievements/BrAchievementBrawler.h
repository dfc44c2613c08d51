#pragma once

#include "BrAchievementBool.h"

// The story finished, at any difficulty.
class BrAchievementBrawler : public BrAchievementBool
{
public:
    explicit BrAchievementBrawler(BrApplication* application);
};
