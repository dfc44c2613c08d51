/*
 * Sets up a counting achievement with its text keys, reached at 20.
 */
#include "BrAchievementYuppie.h"

BrAchievementYuppie::BrAchievementYuppie(BrApplication* application) : BrAchievementInt(application)
{
    SetTexts("LOC11164", "LOC01197", "Achievement_Yuppie", "YuppieCount");
    SetReachedAt(20);
}
