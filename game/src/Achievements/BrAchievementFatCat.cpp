/*
 * Counted achievement kept under the FatCatCount element, reached at 30.
 */
#include "BrAchievementFatCat.h"

BrAchievementFatCat::BrAchievementFatCat(BrApplication* application) : BrAchievementInt(application)
{
    SetTexts("LOC11163", "LOC01196", "Achievement_FatCat", "FatCatCount");
    SetReachedAt(30);
}
