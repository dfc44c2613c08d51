/*
 * Counted achievement kept under the IvyCount element, reached at 50.
 */
#include "BrAchievementIvy.h"

BrAchievementIvy::BrAchievementIvy(BrApplication* application) : BrAchievementInt(application)
{
    SetTexts("LOC11161", "LOC01194", "Achievement_Pouffe", "IvyCount");
    SetReachedAt(50);
}
