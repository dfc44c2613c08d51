/*
 * Sets up a counting achievement: its text keys come first, then a threshold of 50.
 */
#include "BrAchievementWeaponAttack.h"

BrAchievementWeaponAttack::BrAchievementWeaponAttack(BrApplication* application)
    : BrAchievementInt(application)
{
    SetTexts("LOC11159", "LOC01192", "Achievement_ArmeFatale", "WeaponAttackCount");
    SetReachedAt(50);
}
