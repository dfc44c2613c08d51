#pragma once

#include "BrAchievementBool.h"

// The story played through from its beginning without a continue; a later run that is not clears it.
class BrAchievementToughGuy : public BrAchievementBool
{
public:
    explicit BrAchievementToughGuy(BrApplication* application);
};
