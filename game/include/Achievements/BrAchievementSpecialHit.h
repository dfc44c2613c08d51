#pragma once

#include "BrAchievementInt.h"

// Enemies knocked out by a special hit. Reached at 50.
class BrAchievementSpecialHit : public BrAchievementInt
{
public:
    explicit BrAchievementSpecialHit(BrApplication* application);
};
