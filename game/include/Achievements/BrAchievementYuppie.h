#pragma once

#include "BrAchievementInt.h"

// Yuppie enemies knocked out. Reached at 20.
class BrAchievementYuppie : public BrAchievementInt
{
public:
    explicit BrAchievementYuppie(BrApplication* application);
};
