/*
 * Yes-or-no achievement kept under the LvlFive element.
 */
#include "BrAchievementLvlFive.h"

BrAchievementLvlFive::BrAchievementLvlFive(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11171", "LOC01204", "Achievement_L5", "LvlFive");
}
