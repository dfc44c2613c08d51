#pragma once

#include "BrAchievementBool.h"

// The story finished at Extreme.
class BrAchievementBrawlerSupreme : public BrAchievementBool
{
public:
    explicit BrAchievementBrawlerSupreme(BrApplication* application);
};
