#include "BrTriggerTypes.h"

#include "BrLinkTable.h"
#include "BrNames.h"

#include <algorithm>

namespace BrTriggerTypes
{
char const* const TYPES[] = {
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
unsigned int const COUNT = sizeof(TYPES) / sizeof(TYPES[0]);

bool IsTriggerType(NoxUnicode const& type)
{
    for (char const* name : TYPES)
        if (type == name)
            return true;
    return false;
}

bool IsReachedByWalking(NoxUnicode const& type)
{
    // A door is opened and a crank or a launcher used where it stands; an enemy fires the kinds that lend
    // it enemies; the van roof's waves fire one another, its speed change and its end.
    for (char const* name :
         {"0402Portal", "0302Lustre", "0502Missile", "ZEVBackup", "YuppieResurrect", "0202Spawn", "0202Speed", "0202End"})
        if (type == name)
            return false;
    return IsTriggerType(type);
}

float Reach(float scale)
{
    constexpr float most = 100000.0f; // world units: a zone beyond it is no zone of a street
    return scale > 0.0f && scale <= most ? scale : DEFAULT_REACH;
}

BandSpan SpanBand(float low, float high)
{
    return {0.5f * (low + high), std::max(DEFAULT_REACH, 0.5f * (high - low))};
}

bool IsEnemyTriggerType(NoxUnicode const& type)
{
    BrLinkTable::Holder const* holder = BrLinkTable::Find(NoxUnicode(BrNames::SCENE_TRIGGER), type);
    if (holder == nullptr || holder->m_Type == nullptr)
        return false;
    BrLinkTable::Link const* enemies = BrLinkTable::FindLink(*holder, BrNames::SCENE_ENEMIES);
    return enemies != nullptr && enemies->m_Slot == BrLinkTable::Slot::ID_LIST;
}
} // namespace BrTriggerTypes
