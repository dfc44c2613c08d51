/*
 * Yes-or-no achievement kept under the FirstTimeAttack element.
 */
#include "BrAchievementFirstTimeAttack.h"

BrAchievementFirstTimeAttack::BrAchievementFirstTimeAttack(BrApplication* application)
    : BrAchievementBool(application)
{
    SetTexts("LOC11153", "LOC01186", "Achievement_HommePresse", "FirstTimeAttack");
}
