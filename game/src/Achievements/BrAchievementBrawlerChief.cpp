/*
 * Yes-or-no achievement kept under the BrawlerChief element.
 */
#include "BrAchievementBrawlerChief.h"

BrAchievementBrawlerChief::BrAchievementBrawlerChief(BrApplication* application)
    : BrAchievementBool(application)
{
    SetTexts("LOC11141", "LOC01174", "Achievement_BrawlersEnChef", "BrawlerChief");
}
