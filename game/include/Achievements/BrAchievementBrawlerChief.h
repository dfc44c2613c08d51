#pragma once

#include "BrAchievementBool.h"

// The story finished at Hard or Extreme.
class BrAchievementBrawlerChief : public BrAchievementBool
{
public:
    explicit BrAchievementBrawlerChief(BrApplication* application);
};
