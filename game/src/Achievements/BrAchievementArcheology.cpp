/*
 * Tracks which tablets have been found and grants the achievement once all are. An asset's type is
 * matched against kTypes, and the found flags are stored one per child element. The accomplished
 * flag is not stored: it is worked out from the tablets on load and after each find.
 */
#include "BrAchievementArcheology.h"

#include "BrProfilesFile.h"
#include "NoxGameAsset.h"
#include "NoxXMLElement.h"

namespace
{
// The power-up type "TabletteAkido" is spelled so in the game's data.
char const* const kTypes[BrAchievementArcheology::TABLET_COUNT] = {
    "TabletteAkido", "TabletteJudo", "TabletteJujitsu", "TabletteKarate", "TabletteKendo", "TabletteKungfu"};
// Same order as kTypes: one index stands for a tablet in both tables and in m_tablets, and is its
// child position in the file.
char const* const kElements[BrAchievementArcheology::TABLET_COUNT] = {"Aikido", "Judo",  "Jujitsu",
                                                                      "Karate", "Kendo", "Kungfu"};
} // namespace

BrAchievementArcheology::BrAchievementArcheology(BrApplication* application)
    : BrAchievementBool(application), m_tablets()
{
    SetTexts("LOC11158", "LOC01191", "Achievement_Archeologue", "Archeology");
}

char const* BrAchievementArcheology::GetTabletType(unsigned int index)
{
    return index < TABLET_COUNT ? kTypes[index] : "";
}

char const* BrAchievementArcheology::GetTabletElement(unsigned int index)
{
    return index < TABLET_COUNT ? kElements[index] : "";
}

bool BrAchievementArcheology::AllTablets() const
{
    for (bool found : m_tablets)
        if (!found)
            return false;
    return true;
}

// Goes through the children by position and name before the callers index them directly.
NoxXMLElement* BrAchievementArcheology::GetCheckedTablets(NoxXMLElement const* wrapper) const
{
    NoxXMLElement* element = GetCheckedElement(wrapper);
    for (unsigned int i = 0; i < TABLET_COUNT; ++i)
        BrProfilesFile::GetChildNamed(element, i, kElements[i]);
    return element;
}

void BrAchievementArcheology::LoadFromAchievementRoot(NoxXMLElement const* wrapper)
{
    NoxXMLElement const* element = GetCheckedTablets(wrapper);
    for (unsigned int i = 0; i < TABLET_COUNT; ++i)
        m_tablets[i] = element->GetChild(i)->GetContent().CastToInt() != 0;
    m_accomplished = AllTablets();
}

void BrAchievementArcheology::SaveToAchievementRoot(NoxXMLElement* wrapper)
{
    NoxXMLElement* element = GetCheckedTablets(wrapper);
    for (unsigned int i = 0; i < TABLET_COUNT; ++i)
        element->GetChild(i)->SetContent(NoxUnicode(m_tablets[i] ? 1 : 0));
}

void BrAchievementArcheology::Reset()
{
    BrAchievementBool::Reset();
    for (bool& found : m_tablets)
        found = false;
}

void BrAchievementArcheology::SetAccomplished(NoxGameAsset const* tablet)
{
    if (tablet != nullptr)
        RecordTablet(tablet->GetType());
}

// A type that is unknown or already found saves nothing. With all but one found, the last one sets
// m_accomplished, saves and then shows the pop-up; later calls return at once.
void BrAchievementArcheology::RecordTablet(NoxUnicode const& type)
{
    if (IsAccomplished())
        return;
    bool recorded = false;
    for (unsigned int i = 0; i < TABLET_COUNT && !recorded; ++i)
    {
        if (!m_tablets[i] && type == kTypes[i])
        {
            m_tablets[i] = true;
            recorded = true;
        }
    }
    m_accomplished = AllTablets();
    if (recorded)
        SaveCurrentProfile();
    if (IsAccomplished())
        ShowPopUp();
}

// Granting is refused here, since it has to come from the tablets. Clearing drops the tablets too,
// or the next load would work the achievement out as accomplished again.
void BrAchievementArcheology::SetAccomplished(bool value)
{
    if (value)
        return;
    for (bool& found : m_tablets)
        found = false;
    m_accomplished = false;
    SaveCurrentProfile();
}
