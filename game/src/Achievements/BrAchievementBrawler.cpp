/*
 * Yes-or-no achievement kept under the Brawler element.
 */
#include "BrAchievementBrawler.h"

BrAchievementBrawler::BrAchievementBrawler(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11140", "LOC01173", "Achievement_Brawlers", "Brawler");
}
