/*
 * Sets up a yes-or-no achievement from four text keys, with no threshold.
 */
#include "BrAchievementToBe.h"

BrAchievementToBe::BrAchievementToBe(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11146", "LOC01179", "Achievement_ToBe", "ToBe");
}
