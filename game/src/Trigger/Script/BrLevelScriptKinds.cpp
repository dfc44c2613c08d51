/*
 * Holds script trigger kinds in one constant table and registers them all with a scene. Each row
 * pairs a type name with a pointer to the Register function made for one class and its descriptor,
 * which lets a plain loop handle otherwise unrelated classes. RegisterSceneKinds walks the rows in
 * table order and hands each function the scene, the name and the links. Adding a script takes its
 * header and one row; the loop stays as it is.
 */
#include "BrLevelScriptKinds.h"

#include "BrNames.h"
#include "BrScene.h"
#include "BrScriptTrigger0101Doze.h"
#include "BrScriptTrigger0101End.h"
#include "BrScriptTrigger0101Start.h"
#include "BrScriptTrigger0102End.h"
#include "BrScriptTrigger0102Start.h"
#include "BrScriptTrigger0103End.h"
#include "BrScriptTrigger0103Start.h"
#include "BrScriptTrigger0201End.h"
#include "BrScriptTrigger0201Start.h"
#include "BrScriptTrigger0202End.h"
#include "BrScriptTrigger0202Spawn.h"
#include "BrScriptTrigger0202Speed.h"
#include "BrScriptTrigger0202Start.h"
#include "BrScriptTrigger0203End.h"
#include "BrScriptTrigger0203Free.h"
#include "BrScriptTrigger0203Start.h"
#include "BrScriptTrigger0204End.h"
#include "BrScriptTrigger0204Scroll.h"
#include "BrScriptTrigger0204Start.h"
#include "BrScriptTrigger0301End.h"
#include "BrScriptTrigger0301Start.h"
#include "BrScriptTrigger0302End.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrScriptTrigger0302Start.h"
#include "BrScriptTrigger0303Start.h"
#include "BrScriptTrigger0401End.h"
#include "BrScriptTrigger0401Lift.h"
#include "BrScriptTrigger0401Start.h"
#include "BrScriptTrigger0402End.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrScriptTrigger0402Start.h"
#include "BrScriptTrigger0403Start.h"
#include "BrScriptTrigger0501End.h"
#include "BrScriptTrigger0501Helico.h"
#include "BrScriptTrigger0501Start.h"
#include "BrScriptTrigger0502End.h"
#include "BrScriptTrigger0502Lift.h"
#include "BrScriptTrigger0502Missile.h"
#include "BrScriptTrigger0502Start.h"
#include "BrScriptTrigger0601End.h"
#include "BrScriptTrigger0601Start.h"
#include "BrScriptTrigger0602End.h"
#include "BrScriptTrigger0602Sniper.h"
#include "BrScriptTrigger0602Start.h"
#include "BrScriptTrigger0603Start.h"
#include "BrScriptTrigger0701Start.h"
#include "BrScriptTriggerSurvival1.h"
#include "BrScriptTriggerSurvivalUR.h"
#include "BrTriggerKinds.h"
#include "NoxXMLElement.h"

#include <vector>

namespace
{
// A script's row: its type name, the class it makes (through its descriptor) and, where the kind's links
// are more than its row of the link table, how they are read and written.
struct ScriptRow
{
    // Nothing but the row itself ties this name to the class, so the compiler will not notice a
    // name placed beside the wrong class. The names are string literals, which live as long as the
    // program, so the row holds a bare pointer and frees nothing.
    char const* m_Name;
    // Every row has the same pointer type although each points to a different instantiation of
    // Register; the class types are fixed inside the function, which is what lets the rows share
    // one array. A call through a pointer gets no default arguments, so the links have to be
    // passed here even though a direct call to Register may leave them out.
    void (*m_Register)(BrScene& scene, char const* name, BrTriggerKinds::Links const& links);
    // A function that builds the links, not the links themselves, so the table can stay constexpr
    // whatever Links contains. It runs at registration time, and null means the kind has nothing
    // to add.
    BrTriggerKinds::Links (*m_Links)();
};

// The two types must be written out, as they cannot be deduced from the arguments.
// Script<BrScriptTrigger0101Doze, BrScriptTrigger0101DozeDesc>("0101Doze") gives a row with that
// name, the Register made for that pair, and null links.
template <class T, class TDesc>
constexpr ScriptRow Script(char const* name, BrTriggerKinds::Links (*links)() = nullptr)
{
    // Taking the address instantiates Register for this pair, which is why the header of each
    // class in the table is included above.
    return ScriptRow{name, &BrTriggerKinds::Register<T, TDesc>, links};
}

// In the order of the trigger factory's list.
constexpr ScriptRow SCRIPTS[] = {
    // Level 1
    Script<BrScriptTrigger0101Start, BrScriptTrigger0101StartDesc>("0101Start"),
    Script<BrScriptTrigger0101Doze, BrScriptTrigger0101DozeDesc>("0101Doze"),
    Script<BrScriptTrigger0101End, BrScriptTrigger0101EndDesc>("0101End"),
    Script<BrScriptTrigger0102Start, BrScriptTrigger0102StartDesc>("0102Start"),
    Script<BrScriptTrigger0102End, BrScriptTrigger0102EndDesc>("0102End"),
    Script<BrScriptTrigger0103Start, BrScriptTrigger0103StartDesc>("0103Start"),
    Script<BrScriptTrigger0103End, BrScriptTrigger0103EndDesc>("0103End"),
    // Level 2
    Script<BrScriptTrigger0201Start, BrScriptTrigger0201StartDesc>("0201Start"),
    Script<BrScriptTrigger0201End, BrScriptTrigger0201EndDesc>("0201End"),
    Script<BrScriptTrigger0202Start, BrScriptTrigger0202StartDesc>("0202Start"),
    Script<BrScriptTrigger0202Spawn, BrScriptTrigger0202SpawnDesc>("0202Spawn"),
    Script<BrScriptTrigger0202Speed, BrScriptTrigger0202SpeedDesc>("0202Speed"),
    Script<BrScriptTrigger0202End, BrScriptTrigger0202EndDesc>("0202End"),
    Script<BrScriptTrigger0203Start, BrScriptTrigger0203StartDesc>("0203Start"),
    Script<BrScriptTrigger0203Free, BrScriptTrigger0203FreeDesc>("0203Free"),
    Script<BrScriptTrigger0203End, BrScriptTrigger0203EndDesc>("0203End"),
    Script<BrScriptTrigger0204Start, BrScriptTrigger0204StartDesc>("0204Start"),
    Script<BrScriptTrigger0204Scroll, BrScriptTrigger0204ScrollDesc>("0204Scroll"),
    Script<BrScriptTrigger0204End, BrScriptTrigger0204EndDesc>("0204End"),
    // Level 3
    Script<BrScriptTrigger0301Start, BrScriptTrigger0301StartDesc>("0301Start"),
    Script<BrScriptTrigger0301End, BrScriptTrigger0301EndDesc>("0301End"),
    Script<BrScriptTrigger0302Start, BrScriptTrigger0302StartDesc>("0302Start"),
    Script<BrScriptTrigger0302Lustre, BrScriptTrigger0302LustreDesc>("0302Lustre"),
    Script<BrScriptTrigger0302End, BrScriptTrigger0302EndDesc>("0302End"),
    Script<BrScriptTrigger0303Start, BrScriptTrigger0303StartDesc>("0303Start"),
    // Level 4
    Script<BrScriptTrigger0401Start, BrScriptTrigger0401StartDesc>("0401Start"),
    Script<BrScriptTrigger0401Lift, BrScriptTrigger0401LiftDesc>("0401Lift"),
    Script<BrScriptTrigger0401End, BrScriptTrigger0401EndDesc>("0401End"),
    Script<BrScriptTrigger0402Start, BrScriptTrigger0402StartDesc>("0402Start"),
    Script<BrScriptTrigger0402Portal, BrScriptTrigger0402PortalDesc>("0402Portal"),
    Script<BrScriptTrigger0402End, BrScriptTrigger0402EndDesc>("0402End"),
    Script<BrScriptTrigger0403Start, BrScriptTrigger0403StartDesc>("0403Start"),
    // Level 5
    Script<BrScriptTrigger0501Start, BrScriptTrigger0501StartDesc>("0501Start"),
    Script<BrScriptTrigger0501Helico, BrScriptTrigger0501HelicoDesc>("0501Helico"),
    Script<BrScriptTrigger0501End, BrScriptTrigger0501EndDesc>("0501End"),
    Script<BrScriptTrigger0502Start, BrScriptTrigger0502StartDesc>("0502Start"),
    Script<BrScriptTrigger0502Lift, BrScriptTrigger0502LiftDesc>("0502Lift"),
    Script<BrScriptTrigger0502Missile, BrScriptTrigger0502MissileDesc>("0502Missile"),
    Script<BrScriptTrigger0502End, BrScriptTrigger0502EndDesc>("0502End"),
    // Level 6
    Script<BrScriptTrigger0601Start, BrScriptTrigger0601StartDesc>("0601Start"),
    Script<BrScriptTrigger0601End, BrScriptTrigger0601EndDesc>("0601End"),
    Script<BrScriptTrigger0602Start, BrScriptTrigger0602StartDesc>("0602Start"),
    Script<BrScriptTrigger0602Sniper, BrScriptTrigger0602SniperDesc>("0602Sniper"),
    Script<BrScriptTrigger0602End, BrScriptTrigger0602EndDesc>("0602End"),
    Script<BrScriptTrigger0603Start, BrScriptTrigger0603StartDesc>("0603Start"),
    // Level 7: the last scene
    Script<BrScriptTrigger0701Start, BrScriptTrigger0701StartDesc>("0701Start"),
    // Survival arenas
    Script<BrScriptTriggerSurvival1, BrScriptTriggerSurvival1Desc>("Survival1"),
    Script<BrScriptTriggerSurvivalUR, BrScriptTriggerSurvivalURDesc>("SurvivalUR"),
};
} // namespace

// The table is only read, so the call can be repeated for another scene without carrying anything
// over from the first.
void BrLevelScriptKinds::RegisterSceneKinds(BrScene& scene)
{
    // The null check comes first because calling through a null function pointer is undefined. The
    // "0101Start" row has null links, so its Register receives an empty Links. Either way the
    // Links object is a temporary that dies at the end of the statement, so Register has to copy
    // whatever it keeps.
    for (ScriptRow const& row : SCRIPTS)
        row.m_Register(scene, row.m_Name, row.m_Links != nullptr ? row.m_Links() : BrTriggerKinds::Links{});
}
