/*
 * Answers which type texts name enemies and triggers, and finds the links inside a scene element.
 * The type tests compare a text with fixed name tables, while ForEachLink leaves the layout of
 * each kind of element to BrLinkTable and hands the link elements it finds to the caller's
 * function. Nothing here changes an element; the caller's function may, since it gets the links as
 * mutable references.
 */
#include "BrSceneTypes.h"

#include "BrLinkTable.h"
#include "BrNames.h"
#include "NoxXMLElement.h"

namespace BrSceneTypes
{
char const* const ENEMY_TYPES[] = {"FratBoy", "FratBoy2", "FratBoy3", "FratBoyVespa", "Ivy",   "AgentSecu",
                                   "RiotCop", "FatCat",   "Yuppie",   "ZEV",          "Junior", "Schuld",
                                   "TFox",    "Davaze",   "FRedore",  "Helico",       "Sheperd"};
// Derived from the array, so a name added to the table is counted without a second edit; the 17
// names above give 17.
unsigned int const ENEMY_TYPE_COUNT = sizeof(ENEMY_TYPES) / sizeof(ENEMY_TYPES[0]);

char const* const TRIGGER_TYPES[] = {
    "0101Start",      "0101Doze",      "0101End",        "0102Start",         "0102End",    "0103Start",
    "0103End",        "0201Start",     "0201End",        "0202Start",         "0202Spawn",  "0202Speed",
    "0202End",        "0203Start",     "0203Free",       "0203End",           "0204Start",  "0204Scroll",
    "0204End",        "0301Start",     "0301End",        "0302Start",         "0302Lustre", "0302End",
    "0303Start",      "0401Start",     "0401Lift",       "0401End",           "0402Start",  "0402Portal",
    "0402End",        "0403Start",     "0501Start",      "0501Helico",        "0501End",    "0502Start",
    "0502Lift",       "0502Missile",   "0502End",        "0601Start",         "0601End",    "0602Start",
    "0602Sniper",     "0602End",       "0603Start",      "0701Start",         "Survival1",  "SurvivalUR",
    "EnemyTriggerSpawn", "EnemyTriggerSpawnFall", "EnemyTriggerRun", "YuppieResurrect", "ZEVBackup",
    "DialogTrigger"};
unsigned int const TRIGGER_TYPE_COUNT = sizeof(TRIGGER_TYPES) / sizeof(TRIGGER_TYPES[0]);

namespace
{
// The count must not exceed the length of the table, as the names carry no end mark. A text that
// matches none costs a full pass.
bool IsOneOf(NoxUnicode const& type, char const* const* names, unsigned int count)
{
    for (unsigned int i = 0; i < count; ++i)
        if (type == names[i])
            return true;
    return false;
}

} // namespace

bool IsEnemyType(NoxUnicode const& type)
{
    return IsOneOf(type, ENEMY_TYPES, ENEMY_TYPE_COUNT);
}

bool IsTriggerType(NoxUnicode const& type)
{
    return IsOneOf(type, TRIGGER_TYPES, TRIGGER_TYPE_COUNT);
}

// These five names also stand in TRIGGER_TYPES, so IsTriggerType accepts them too. A new enemy
// trigger has to be entered in both places.
bool IsEnemyTriggerType(NoxUnicode const& type)
{
    return type == "EnemyTriggerSpawn" || type == "EnemyTriggerSpawnFall" || type == "EnemyTriggerRun" ||
           type == "YuppieResurrect" || type == "ZEVBackup";
}

void ForEachLink(NoxXMLElement& element, std::function<void(NoxXMLElement& link)> const& function)
{
    BrLinkTable::Holder const* holder = BrLinkTable::Find(element);
    // An element the link table does not know has no links to visit, which is not an error.
    if (holder == nullptr)
        return;
    for (size_t i = 0; i < holder->m_Links.size(); ++i)
    {
        NoxXMLElement* child = BrLinkTable::Child(element, *holder, i);
        if (child == nullptr)
            continue;
        // A SINGLE slot is itself the link. Otherwise the child is a list whose own children are
        // the links: a list of three gives three calls, an empty one gives none.
        if (holder->m_Links[i].m_Slot == BrLinkTable::Slot::SINGLE)
            function(*child);
        else
            for (unsigned int k = 0; k < child->GetChildCount(); ++k)
                function(*child->GetChild(k));
    }
}
} // namespace BrSceneTypes
