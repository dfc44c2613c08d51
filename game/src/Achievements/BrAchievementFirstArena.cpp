/*
 * Yes-or-no achievement kept under the FirstArena element.
 */
#include "BrAchievementFirstArena.h"

BrAchievementFirstArena::BrAchievementFirstArena(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11149", "LOC01182", "Achievement_Challenger", "FirstArena");
}
