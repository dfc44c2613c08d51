/*
 * Common ground for achievements: holds the texts, the icon and the name of the XML element the
 * state is kept in, and reaches the profile and the pop-up through BrProfileHost. The accomplished
 * test and the load, save and reset steps do nothing here and are left to derived classes. Pop-ups
 * and saves are skipped when there is no host.
 */
#include "BrAchievement.h"

#include "BrGameAssetFileException.h"
#include "BrProfile.h"
#include "BrProfileHost.h"
#include "NoxXMLElement.h"

#include <string>

BrAchievement::BrAchievement(BrApplication* application) : m_application(application), m_element("") {}

BrAchievement::~BrAchievement() = default;

bool BrAchievement::IsAccomplished() const
{
    return false;
}

void BrAchievement::LoadFromAchievementRoot(NoxXMLElement const*) {}

void BrAchievement::SaveToAchievementRoot(NoxXMLElement*) {}

void BrAchievement::Reset() {}

// Nothing to correct by default; a derived class returns a description of what it changed.
std::string BrAchievement::FitStoredState(NoxXMLElement*) const
{
    return std::string();
}

// Answers false on a wrong name, where GetCheckedElement throws. An empty element name matches
// nothing.
bool BrAchievement::IsCorrectNode(NoxXMLElement const* wrapper) const
{
    if (wrapper == nullptr || m_element[0] == '\0')
        return false;
    return wrapper->GetChild(0)->GetName() == m_element;
}

NoxUnicode BrAchievement::GetLoc(NoxUnicode const& key) const
{
    // Without a host the key itself serves as the text.
    BrProfileHost* host = BrProfileHost::Get();
    return host != nullptr ? host->GetLocText(key) : key;
}

void BrAchievement::SetTexts(char const* name, char const* text, char const* icon, char const* element)
{
    m_name = name;
    m_text = text;
    m_icon = icon;
    m_element = element;
}

NoxXMLElement* BrAchievement::GetCheckedElement(NoxXMLElement const* wrapper) const
{
    NoxXMLElement* element = wrapper->GetChild(0);
    if (element->GetName() != m_element)
        throw BrGameAssetFileException(std::string("Invalid node found in Profiles.xml, should be '") +
                                           m_element + "'",
                                       __FILE__, __LINE__);
    return element;
}

void BrAchievement::ShowPopUp() const
{
    BrProfileHost* host = BrProfileHost::Get();
    if (host != nullptr)
        host->ShowAchievementPopUp(GetLoc(m_name), GetLoc(m_text), m_icon);
}

void BrAchievement::SaveCurrentProfile()
{
    BrProfileHost* host = BrProfileHost::Get();
    BrProfile* profile = host != nullptr ? host->GetCurrentProfile() : nullptr;
    if (profile != nullptr)
        profile->Save();
}
