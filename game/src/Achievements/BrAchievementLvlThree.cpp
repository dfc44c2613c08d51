/*
 * Yes-or-no achievement kept under the LvlThree element.
 */
#include "BrAchievementLvlThree.h"

BrAchievementLvlThree::BrAchievementLvlThree(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11169", "LOC01202", "Achievement_L3", "LvlThree");
}
