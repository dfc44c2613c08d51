/*
 * Yes-or-no achievement kept under the BrawlerSupreme element.
 */
#include "BrAchievementBrawlerSupreme.h"

BrAchievementBrawlerSupreme::BrAchievementBrawlerSupreme(BrApplication* application)
    : BrAchievementBool(application)
{
    SetTexts("LOC11142", "LOC01175", "Achievement_BrawlersSupreme", "BrawlerSupreme");
}
