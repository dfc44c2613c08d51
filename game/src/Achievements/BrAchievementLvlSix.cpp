/*
 * Yes-or-no achievement kept under the LvlSix element.
 */
#include "BrAchievementLvlSix.h"

BrAchievementLvlSix::BrAchievementLvlSix(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11172", "LOC01205", "Achievement_L6", "LvlSix");
}
