/*
 * Yes-or-no achievement kept under the LvlOne element.
 */
#include "BrAchievementLvlOne.h"

BrAchievementLvlOne::BrAchievementLvlOne(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11167", "LOC01200", "Achievement_L1", "LvlOne");
}
