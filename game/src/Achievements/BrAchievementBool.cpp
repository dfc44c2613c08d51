/*
 * Base for achievements that are simply earned or not, stored as 1 or 0; on load any non-zero
 * number counts as earned.
 */
#include "BrAchievementBool.h"

#include "NoxXMLElement.h"

BrAchievementBool::BrAchievementBool(BrApplication* application)
    : BrAchievement(application), m_accomplished(false)
{
}

void BrAchievementBool::LoadFromAchievementRoot(NoxXMLElement const* wrapper)
{
    m_accomplished = GetCheckedElement(wrapper)->GetContent().CastToInt() != 0;
}

void BrAchievementBool::SaveToAchievementRoot(NoxXMLElement* wrapper)
{
    GetCheckedElement(wrapper)->SetContent(NoxUnicode(m_accomplished ? 1 : 0));
}

void BrAchievementBool::Reset()
{
    m_accomplished = false;
}

void BrAchievementBool::SetAccomplished(bool value)
{
    if (value == m_accomplished)
        return;
    // The value differs here, so this is the change to earned; clearing shows nothing.
    if (!IsAccomplished())
        ShowPopUp();
    m_accomplished = value;
    SaveCurrentProfile();
}
