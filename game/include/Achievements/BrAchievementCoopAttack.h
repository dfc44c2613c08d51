#pragma once

#include "BrAchievementInt.h"

// Co-operative attacks of two heroes. Reached at 20.
class BrAchievementCoopAttack : public BrAchievementInt
{
public:
    explicit BrAchievementCoopAttack(BrApplication* application);
};
