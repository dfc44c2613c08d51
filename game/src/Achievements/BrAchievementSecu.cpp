/*
 * Sets up a counting achievement with its text keys, reached at 30.
 */
#include "BrAchievementSecu.h"

BrAchievementSecu::BrAchievementSecu(BrApplication* application) : BrAchievementInt(application)
{
    SetTexts("LOC11162", "LOC01195", "Achievement_Agent", "SecuCount");
    SetReachedAt(30);
}
