/*
 * Yes-or-no achievement kept under the LvlFour element.
 */
#include "BrAchievementLvlFour.h"

BrAchievementLvlFour::BrAchievementLvlFour(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11170", "LOC01203", "Achievement_L4", "LvlFour");
}
