/*
 * Keeps one flag per hero name and holds the achievement accomplished once all three are set.
 * SetAccomplished(true) credits only the hero of player 0, so it takes separate calls with
 * different heroes. Loading and saving both go through GetCheckedHeroes, which ties each flag to a
 * fixed child position.
 */
#include "BrAchievementTrinity.h"

#include "BrProfileHost.h"
#include "BrProfilesFile.h"
#include "NoxXMLElement.h"

namespace
{
// The index is also the XML child position, so reordering these names would mix up the flags read
// by position.
char const* const kHeroes[3] = {"Dozi", "Razad", "Zerido"};
}

BrAchievementTrinity::BrAchievementTrinity(BrApplication* application)
    : BrAchievementBool(application), m_dozi(false), m_razad(false), m_zerido(false),
      m_startFromBeginning(false)
{
    SetTexts("LOC11145", "LOC01178", "Achievement_SainteTrinite", "Trinity");
}

// Load and save index children 0 to 2 without a null check, so they rely on this pass running
// first.
NoxXMLElement* BrAchievementTrinity::GetCheckedHeroes(NoxXMLElement const* wrapper) const
{
    NoxXMLElement* element = GetCheckedElement(wrapper);
    for (unsigned int i = 0; i < 3; ++i)
        BrProfilesFile::GetChildNamed(element, i, kHeroes[i]);
    return element;
}

void BrAchievementTrinity::LoadFromAchievementRoot(NoxXMLElement const* wrapper)
{
    NoxXMLElement const* element = GetCheckedHeroes(wrapper);
    m_dozi = element->GetChild(0)->GetContent().CastToInt() != 0;
    m_razad = element->GetChild(1)->GetContent().CastToInt() != 0;
    m_zerido = element->GetChild(2)->GetContent().CastToInt() != 0;
    // Derived from the flags, not read from the file: 1, 1, 0 loads as not accomplished.
    m_accomplished = m_dozi && m_razad && m_zerido;
}

void BrAchievementTrinity::SaveToAchievementRoot(NoxXMLElement* wrapper)
{
    NoxXMLElement* element = GetCheckedHeroes(wrapper);
    element->GetChild(0)->SetContent(NoxUnicode(m_dozi ? 1 : 0));
    element->GetChild(1)->SetContent(NoxUnicode(m_razad ? 1 : 0));
    element->GetChild(2)->SetContent(NoxUnicode(m_zerido ? 1 : 0));
}

void BrAchievementTrinity::Reset()
{
    BrAchievementBool::Reset();
    m_dozi = m_razad = m_zerido = false;
    m_startFromBeginning = false;
}

void BrAchievementTrinity::SetAccomplished(bool value)
{
    if (!value)
    {
        // Withdrawing the achievement also drops the partial progress, but leaves
        // m_startFromBeginning as it was.
        m_dozi = m_razad = m_zerido = false;
        m_accomplished = false;
        SaveCurrentProfile();
        return;
    }
    if (!m_startFromBeginning || IsAccomplished())
        return;
    BrProfileHost* host = BrProfileHost::Get();
    NoxUnicode const hero = host != nullptr ? host->GetPlayerType(0) : NoxUnicode();
    bool changed = true;
    if (hero == kHeroes[0] && !m_dozi)
        m_dozi = true;
    else if (hero == kHeroes[1] && !m_razad)
        m_razad = true;
    else if (hero == kHeroes[2] && !m_zerido)
        m_zerido = true;
    else
        changed = false;
    m_accomplished = m_dozi && m_razad && m_zerido;
    // Saved first, so the pop-up never announces what the file does not hold.
    if (changed)
        SaveCurrentProfile();
    if (IsAccomplished())
        ShowPopUp();
}
