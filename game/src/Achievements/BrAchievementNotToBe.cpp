/*
 * Yes-or-no achievement kept under the NotToBe element.
 */
#include "BrAchievementNotToBe.h"

BrAchievementNotToBe::BrAchievementNotToBe(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11147", "LOC01180", "Achievement_NotToBe", "NotToBe");
}
