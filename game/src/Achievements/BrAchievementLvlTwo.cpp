/*
 * Yes-or-no achievement kept under the LvlTwo element.
 */
#include "BrAchievementLvlTwo.h"

BrAchievementLvlTwo::BrAchievementLvlTwo(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11168", "LOC01201", "Achievement_L2", "LvlTwo");
}
