/*
 * Sets up a counting achievement with its text keys and a threshold of 20.
 */
#include "BrAchievementRiotCop.h"

BrAchievementRiotCop::BrAchievementRiotCop(BrApplication* application) : BrAchievementInt(application)
{
    SetTexts("LOC11165", "LOC01198", "Achievement_RiotCop", "RiotCopCount");
    SetReachedAt(20);
}
