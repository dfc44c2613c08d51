/*
 * Sets up a yes-or-no achievement, so it passes text keys but no threshold.
 */
#include "BrAchievementToughGuy.h"

BrAchievementToughGuy::BrAchievementToughGuy(BrApplication* application) : BrAchievementBool(application)
{
    SetTexts("LOC11143", "LOC01176", "Achievement_DurACuire", "ToughGuy");
}
