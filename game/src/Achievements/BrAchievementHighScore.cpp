#include "BrAchievementHighScore.h"

#include "NoxXMLElement.h"

BrAchievementHighScore::BrAchievementHighScore(BrApplication* application) : BrAchievementInt(application)
{
    SetTexts("LOC11148", "LOC01181", "Achievement_ChampionHighScore", "HighScore");
    SetReachedAt(50000);
}

void BrAchievementHighScore::SaveToAchievementRoot(NoxXMLElement* wrapper)
{
    NoxXMLElement* element = GetCheckedElement(wrapper);
    // An unreached score stays out of the file, except where the slot still holds a score that an earlier
    // owner reached (before a reset, or before the profile moved into this slot): that one would otherwise
    // come back at the next load.
    if (IsAccomplished() || element->GetContent().CastToInt() > GetReachedAt() - 1)
        element->SetContent(NoxUnicode(m_count));
}

void BrAchievementHighScore::Add(int n)
{
    if (!IsAccomplished())
        Follow(AddClamped(m_count, n));
}

void BrAchievementHighScore::SetCount(int score)
{
    if (!IsAccomplished())
        Follow(score);
}

void BrAchievementHighScore::Follow(int count)
{
    m_count = count;
    if (!IsAccomplished())
        return;
    SaveCurrentProfile();
    ShowPopUp();
}
