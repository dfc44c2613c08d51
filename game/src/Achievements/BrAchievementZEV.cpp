/*
 * Sets up a counting achievement from its text keys, reached at 20.
 */
#include "BrAchievementZEV.h"

BrAchievementZEV::BrAchievementZEV(BrApplication* application) : BrAchievementInt(application)
{
    SetTexts("LOC11166", "LOC01199", "Achievement_ZEV", "ZEVCount");
    SetReachedAt(20);
}
