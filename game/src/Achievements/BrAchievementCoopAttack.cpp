/*
 * Counted achievement kept under the CoopAttackCount element, reached at 20.
 */
#include "BrAchievementCoopAttack.h"

BrAchievementCoopAttack::BrAchievementCoopAttack(BrApplication* application) : BrAchievementInt(application)
{
    SetTexts("LOC11156", "LOC01189", "Achievement_CopainsDabord", "CoopAttackCount");
    SetReachedAt(20);
}
