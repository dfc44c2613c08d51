/*
 * Counted achievement kept under the AllArena element, reached at 6.
 */
#include "BrAchievementAllArena.h"

BrAchievementAllArena::BrAchievementAllArena(BrApplication* application) : BrAchievementInt(application)
{
    SetTexts("LOC11150", "LOC01183", "Achievement_Survivant", "AllArena");
    SetReachedAt(6);
}
