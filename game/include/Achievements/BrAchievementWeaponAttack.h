#pragma once

#include "BrAchievementInt.h"

// Enemies knocked out by a player holding a weapon. Reached at 50.
class BrAchievementWeaponAttack : public BrAchievementInt
{
public:
    explicit BrAchievementWeaponAttack(BrApplication* application);
};
