/*
 * Counted achievement kept under the FratBoyCount element, reached at 50.
 */
#include "BrAchievementPrettyFace.h"

BrAchievementPrettyFace::BrAchievementPrettyFace(BrApplication* application) : BrAchievementInt(application)
{
    SetTexts("LOC11160", "LOC01193", "Achievement_FratBoy", "FratBoyCount");
    SetReachedAt(50);
}
