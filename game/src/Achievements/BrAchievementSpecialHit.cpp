/*
 * Sets up a counting achievement: the constructor gives its text keys and a threshold of 50.
 */
#include "BrAchievementSpecialHit.h"

BrAchievementSpecialHit::BrAchievementSpecialHit(BrApplication* application) : BrAchievementInt(application)
{
    SetTexts("LOC11157", "LOC01190", "Achievement_CeintureNoire", "SpecialHitCount");
    SetReachedAt(50);
}
