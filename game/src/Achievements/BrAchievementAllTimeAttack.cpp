/*
 * Counted achievement kept under the AllTimeAttack element, reached at 6.
 */
#include "BrAchievementAllTimeAttack.h"

BrAchievementAllTimeAttack::BrAchievementAllTimeAttack(BrApplication* application)
    : BrAchievementInt(application)
{
    SetTexts("LOC11154", "LOC01187", "Achievement_Rocketman", "AllTimeAttack");
    SetReachedAt(6);
}
