/*
 * Yes-or-no achievement kept under the GroupEffort element, granted only while m_twoPlayers is
 * set; Reset drops that flag, and clearing works without it.
 */
#include "BrAchievementGroupEffort.h"

BrAchievementGroupEffort::BrAchievementGroupEffort(BrApplication* application)
    : BrAchievementBool(application), m_twoPlayers(false)
{
    SetTexts("LOC11144", "LOC01177", "Achievement_EffortGroupe", "GroupEffort");
}

void BrAchievementGroupEffort::Reset()
{
    BrAchievementBool::Reset();
    m_twoPlayers = false;
}

void BrAchievementGroupEffort::SetAccomplished(bool value)
{
    if (value && !m_twoPlayers)
        return;
    BrAchievementBool::SetAccomplished(value);
}
