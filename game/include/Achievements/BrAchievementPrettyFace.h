#pragma once

#include "BrAchievementInt.h"

// FratBoy enemies knocked out. Reached at 50.
class BrAchievementPrettyFace : public BrAchievementInt
{
public:
    explicit BrAchievementPrettyFace(BrApplication* application);
};
