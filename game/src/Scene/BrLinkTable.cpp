/*
 * Holds one table of rows saying which children of a scene element name other objects by level ID,
 * what those objects may be, and how the same links are read and changed on built objects.
 * BuildRows composes each link from small helpers, and All builds the table at its first call and
 * keeps it. Questions about XML go through Find and Child to IDs or MayName; questions about built
 * objects go through FindBuilt to the accessors stored in the link. A link's place in its row
 * decides which child it is, so the order within a row mirrors the scene's layout.
 */
#include "BrLinkTable.h"

#include "BrAgent.h"
#include "BrEnemy.h"
#include "BrEnemyTrigger.h"
#include "BrEnemyTriggerRun.h"
#include "BrEnemyTriggerSpawn.h"
#include "BrEnemyTriggerSpawnFall.h"
#include "BrEnemyTriggerYuppieResurrect.h"
#include "BrEnemyTriggerZEVBackup.h"
#include "BrFreeFallZone.h"
#include "BrInvisibleObstacle.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrPowerUp.h"
#include "BrSceneKeptElement.h"
#include "BrScriptTrigger0202Spawn.h"
#include "BrScriptTrigger0202Speed.h"
#include "BrScriptTrigger0203Free.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrScriptTrigger0401Lift.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrScriptTrigger0501Helico.h"
#include "BrScriptTrigger0502Lift.h"
#include "BrScriptTrigger0502Missile.h"
#include "BrScriptTrigger0602Sniper.h"
#include "BrScrollBlocker.h"
#include "BrSpotLight.h"
#include "BrSpotLightOrigin.h"
#include "BrUnjumpableZone.h"
#include "BrWayPoint.h"
#include "BrWeapon.h"
#include "BrYuppie.h"
#include "BrZEV.h"
#include "NoxXMLElement.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_set>

// Named apart: a unity batch may hold the link tool's own helpers.
namespace LinkTableRows
{
using BrLinkTable::Chain;
using BrLinkTable::Holder;
using BrLinkTable::Kind;
using BrLinkTable::Link;
using BrLinkTable::Slot;
using BrLinkTable::ToolOp;

// A null asset gives false, and an object of a class derived from T passes too. Each instance has
// the plain signature a Kind or Holder stores as its test for built objects.
template <class T> bool Is(NoxGameAsset const* asset)
{
    return dynamic_cast<T const*>(asset) != nullptr;
}

// An enemy of the agent's type text counts as one even where the roster builds him as another class.
bool IsAgent(NoxGameAsset const* asset)
{
    // The class test comes first, so GetType is never reached with a null asset.
    return Is<BrAgent>(asset) || (Is<BrEnemy>(asset) && asset->GetType() == "AgentSecu");
}

// A decoration is built as a plain object.
bool IsDecoration(NoxGameAsset const* asset)
{
    // typeid compares the exact class: a dynamic_cast would also accept the obstacles, enemies and
    // triggers that derive from BrGameAsset. The null test must stay in front, since typeid on a
    // dereferenced null pointer throws.
    return asset != nullptr && typeid(*asset) == typeid(BrGameAsset);
}

// The type text is a template argument rather than a parameter, so that the function keeps the
// one-argument signature a Kind can point to.
template <char const* const& type> bool IsObstacleOf(NoxGameAsset const* asset)
{
    return Is<BrObstacle>(asset) && asset->GetType() == type;
}

// Shared base of the accessor sets below. Its casts are unchecked: the holder passed in must
// already be known to be an H, which is what the row's m_IsBuilt test establishes.
template <class H> struct On
{
    static H const* Of(NoxGameAsset const* asset) { return static_cast<H const*>(asset); }
    static H* Of(BrGameAsset* asset) { return static_cast<H*>(asset); }
    // Held as objects: connected, not resolved.
    static constexpr std::nullptr_t AddID = nullptr;
    // Through copies these nulls into the link, so m_AddID and m_MapIDs must be tested before a
    // call. SingleID and IDList hide them with functions of their own.
    static constexpr std::nullptr_t MapIDs = nullptr;
};

// A single link held as an object.
template <class H, class L, L* (H::*Get)() const, void (H::*Set)(L*)> struct Single : On<H>
{
    static std::vector<int> IDs(NoxGameAsset const* holder)
    {
        L const* linked = (On<H>::Of(holder)->*Get)();
        // An unset link gives an empty list, not a list holding 0.
        return linked != nullptr ? std::vector<int>{linked->GetID()} : std::vector<int>{};
    }
    static void Add(BrGameAsset* holder, BrGameAsset* linked)
    {
        // A null or an object of another class leaves the present link as it was; it does not
        // clear it.
        if (auto* object = dynamic_cast<L*>(linked))
            (On<H>::Of(holder)->*Set)(object);
    }
    // Clears the link whatever it points to: the object passed in is not compared with the one
    // held.
    static void Remove(BrGameAsset* holder, BrGameAsset*) { (On<H>::Of(holder)->*Set)(nullptr); }
};

// A single link held as an identifier.
template <class H, int (H::*Get)() const, void (H::*Set)(int)> struct SingleID : On<H>
{
    static std::vector<int> IDs(NoxGameAsset const* holder)
    {
        int const id = (On<H>::Of(holder)->*Get)();
        // 0 stands for no link, so it is never reported as an ID.
        return id != 0 ? std::vector<int>{id} : std::vector<int>{};
    }
    static void Add(BrGameAsset* holder, BrGameAsset* linked)
    {
        if (linked != nullptr)
            (On<H>::Of(holder)->*Set)(linked->GetID());
    }
    static void Remove(BrGameAsset* holder, BrGameAsset*) { (On<H>::Of(holder)->*Set)(0); }
    // Takes the number as given, with no object needed, so a link can be set before its target is
    // built.
    static void AddID(BrGameAsset* holder, int id) { (On<H>::Of(holder)->*Set)(id); }
    static void MapIDs(BrGameAsset* holder, std::function<int(int)> const& map)
    {
        int const id = (On<H>::Of(holder)->*Get)();
        // An unset link is not offered to the map, which therefore cannot turn 0 into an ID.
        if (id != 0)
            (On<H>::Of(holder)->*Set)(map(id));
    }
};

// A list held as objects; the remover takes out one entry a call. With holes, an entry naming nothing or an
// object of another class is kept in its place as an empty one.
template <class H, class L, unsigned int (H::*Count)() const, L* (H::*Get)(unsigned int) const,
          void (H::*Append)(L*), void (H::*Take)(L*), bool holes = true>
struct List : On<H>
{
    static std::vector<int> IDs(NoxGameAsset const* holder)
    {
        H const* piece = On<H>::Of(holder);
        std::vector<int> ids;
        // Empty entries are passed over, so the result may be shorter than the holder's list and
        // its indexes need not match the holder's.
        for (unsigned int i = 0; i < (piece->*Count)(); ++i)
            if (L const* linked = (piece->*Get)(i))
                ids.push_back(linked->GetID());
        return ids;
    }
    static void Add(BrGameAsset* holder, BrGameAsset* linked)
    {
        auto* object = dynamic_cast<L*>(linked);
        if (object != nullptr || holes)
            (On<H>::Of(holder)->*Append)(object);
    }
    static void Remove(BrGameAsset* holder, BrGameAsset* linked)
    {
        H* piece = On<H>::Of(holder);
        auto* object = dynamic_cast<L*>(linked);
        // Takes out every entry naming the object. Walking down from the end keeps the index valid
        // while the list shrinks: with A, B, A and a remover that takes the first match, index 2
        // leaves B, A, index 1 leaves B, and index 0 finds nothing more. A null, or an object of
        // another class, starts the count at 0 and removes nothing, so empty entries stay.
        for (unsigned int i = object != nullptr ? (piece->*Count)() : 0; i-- > 0;)
            if ((piece->*Get)(i) == object)
                (piece->*Take)(object);
    }
};

// A list held as identifiers; the remover takes out one entry a call.
template <class H, unsigned int (H::*Count)() const, int (H::*Get)(unsigned int) const, void (H::*Append)(int),
          void (H::*Take)(int), void (H::*Set)(unsigned int, int)>
struct IDList : On<H>
{
    static void AddID(BrGameAsset* holder, int id) { (On<H>::Of(holder)->*Append)(id); }
    // Entry by entry, in place: the holder's adder, which may pass over a repeat, is not used.
    static void MapIDs(BrGameAsset* holder, std::function<int(int)> const& map)
    {
        H* piece = On<H>::Of(holder);
        // Each entry goes through the map, a 0 included, unlike in SingleID.
        for (unsigned int i = 0; i < (piece->*Count)(); ++i)
            (piece->*Set)(i, map((piece->*Get)(i)));
    }
    static std::vector<int> IDs(NoxGameAsset const* holder)
    {
        H const* piece = On<H>::Of(holder);
        std::vector<int> ids;
        // No entry is left out here, so the indexes match the holder's own list, repeats and zeros
        // included.
        for (unsigned int i = 0; i < (piece->*Count)(); ++i)
            ids.push_back((piece->*Get)(i));
        return ids;
    }
    static void Add(BrGameAsset* holder, BrGameAsset* linked)
    {
        if (linked != nullptr)
            (On<H>::Of(holder)->*Append)(linked->GetID());
    }
    static void Remove(BrGameAsset* holder, BrGameAsset* linked)
    {
        H* piece = On<H>::Of(holder);
        int const id = linked->GetID();
        // Compares by ID, so repeated entries for the object all go. The walk runs downwards for
        // the same reason as in List::Remove.
        for (unsigned int i = (piece->*Count)(); i-- > 0;)
            if ((piece->*Get)(i) == id)
                (piece->*Take)(id);
    }
};

using Spawn = BrScriptTrigger0202Spawn;
using Speed = BrScriptTrigger0202Speed;
using Free = BrScriptTrigger0203Free;
using Lustre = BrScriptTrigger0302Lustre;
using Lift = BrScriptTrigger0401Lift;
using Portal = BrScriptTrigger0402Portal;
using Helico = BrScriptTrigger0501Helico;
using FreightLift = BrScriptTrigger0502Lift;
using Missile = BrScriptTrigger0502Missile;
using Sniper = BrScriptTrigger0602Sniper;

// A Kind describes the same sort of object twice: by element name and type text for XML, and by a
// class test for built objects. A null type text accepts any type. The two halves must agree, or a
// link allowed in the file would be refused in the editor's objects. The vectors further down copy
// these values, so they must stay below them.
Kind const kObstacle{BrNames::SCENE_OBSTACLE, nullptr, Is<BrObstacle>};
Kind const kWayPoint{BrNames::SCENE_WAY_POINT, nullptr, Is<BrWayPoint>};
Kind const kEnemy{BrNames::SCENE_ENEMY, nullptr, Is<BrEnemy>};
Kind const kAgent{BrNames::SCENE_ENEMY, "AgentSecu", IsAgent};
Kind const kYuppie{BrNames::SCENE_ENEMY, "Yuppie", Is<BrYuppie>};
Kind const kZEV{BrNames::SCENE_ENEMY, "ZEV", Is<BrZEV>};
Kind const kWeapon{BrNames::SCENE_WEAPON, nullptr, Is<BrWeapon>};
Kind const kPowerUp{BrNames::SCENE_POWER_UP, nullptr, Is<BrPowerUp>};
Kind const kSpotLight{BrNames::SCENE_SPOT_LIGHT, nullptr, Is<BrSpotLight>};
Kind const kSpotLightOrigin{BrNames::SCENE_SPOT_LIGHT_ORIGIN, nullptr, Is<BrSpotLightOrigin>};
Kind const kPortal{BrNames::SCENE_TRIGGER, "0402Portal", Is<Portal>};
Kind const kSpawn{BrNames::SCENE_TRIGGER, "0202Spawn", Is<Spawn>};
Kind const kSpeed{BrNames::SCENE_TRIGGER, "0202Speed", Is<Speed>};
Kind const kDecoration{BrNames::SCENE_DECORATION, nullptr, IsDecoration};
Kind const kPrisonDoor{BrNames::SCENE_OBSTACLE, BrNames::TYPE_PRISON_DOOR, IsObstacleOf<BrNames::TYPE_PRISON_DOOR>};
Kind const kLiftDoor{BrNames::SCENE_OBSTACLE, BrNames::TYPE_LIFT_DOOR, IsObstacleOf<BrNames::TYPE_LIFT_DOOR>};
// What a set piece may bring in or carry along: the street's props, zones, enemies and items, never a
// trigger, a way point, a scroll blocker or a light, whose places the level's order rests on.
std::vector<Kind> const kStreetObjects{kDecoration,
                                       kObstacle,
                                       {BrNames::SCENE_INVISIBLE_OBSTACLE, nullptr, Is<BrInvisibleObstacle>},
                                       {BrNames::SCENE_UNJUMPABLE_ZONE, nullptr, Is<BrUnjumpableZone>},
                                       {BrNames::SCENE_FREE_FALL_ZONE, nullptr, Is<BrFreeFallZone>},
                                       kEnemy,
                                       kWeapon,
                                       kPowerUp};
// A picture a script moves or animates.
std::vector<Kind> const kPicture{kDecoration, kObstacle};

NoxColor const kScriptGreen(87, 218, 151, 100);
// The colour L gives a link until Tool or Drawn sets another.
NoxColor const kNoColor(0, 0, 0, 0);

// The parts of a row every link spells out; the rest comes with Tool and Through.
Link L(char const* name, Slot slot, std::vector<Kind> kinds, bool mayBeEmpty)
{
    // Value-initialising clears the members not set below, among them the accessors, which Through
    // alone fills in. Rows for level furniture skip Through and so offer no way to change a built
    // object.
    Link link{};
    link.m_Name = name;
    link.m_Slot = slot;
    // The element name of a list's entries; the wave's object list replaces it.
    link.m_Entry = BrNames::SCENE_ID;
    link.m_Kinds = std::move(kinds);
    link.m_MayBeEmpty = mayBeEmpty;
    link.m_MayNameOwner = false;
    link.m_KeepsRepeats = false;
    link.m_NotSameAs = nullptr;
    link.m_Chain = Chain::NONE;
    link.m_Order = BrLinkTable::Order::NONE;
    link.m_HidesInPlay = false;
    link.m_BringsInOnlyWhen = nullptr;
    link.m_ToolRow = nullptr;
    link.m_ToolOp = ToolOp::NONE;
    link.m_Color = kNoColor;
    link.m_TipAtOwner = false;
    link.m_ToolApartFrom = nullptr;
    return link;
}

// Takes and returns the link by value, so the helpers can be nested and a link shared between rows
// is not changed by one of them.
Link Tool(Link link, char const* row, NoxColor const& color, ToolOp op = ToolOp::TOGGLE)
{
    link.m_ToolRow = row;
    link.m_ToolOp = op;
    link.m_Color = color;
    return link;
}

template <class S> Link Through(Link link)
{
    link.m_Get = &S::IDs;
    link.m_Add = &S::Add;
    link.m_Remove = &S::Remove;
    // No address is taken here: for links held as objects these two are null constants rather than
    // functions, and a pointer to such a constant would not convert to a function pointer.
    link.m_AddID = S::AddID;
    link.m_MapIDs = S::MapIDs;
    return link;
}

// Replaces the colour but leaves the tool's row alone. The Yuppie and ZEV links therefore pass
// their own colour back in, while the enemy lists, which never went through Tool, get a colour and
// no tool row.
Link Drawn(Link link, NoxColor const& color)
{
    link.m_Color = color;
    link.m_TipAtOwner = true;
    return link;
}

// Lookups walk the rows from the top and take the first match. Since the class tests accept
// derived classes, a row for a derived class has to stand before one for its base.
std::vector<Holder> BuildRows()
{
    constexpr unsigned int first = 10; // after the nine common children and the custom value
    // Trigger rows ask for an exact layout: a link's child is 10 plus its place in the row. For
    // 0202Spawn the objects are child 10, the next trigger 11 and the speed trigger 12, so
    // inserting a link in the middle moves those after it.
    auto trigger = [](char const* type, std::vector<Link> links, bool (*built)(NoxGameAsset const*),
                      unsigned int optional = 0)
    { return Holder{BrNames::SCENE_TRIGGER, type, first, true, optional, std::move(links), built}; };
    Link enemies = L(BrNames::SCENE_ENEMIES, Slot::ID_LIST, {kEnemy}, true);
    // ReadIDs then returns the list as written: 5, 5, 7 stays so, where other lists read 5, 7. The
    // enemy triggers share this link, so the flag reaches each of their rows.
    enemies.m_KeepsRepeats = true;
    Link const enemyList =
        Through<IDList<BrEnemyTrigger, &BrEnemyTrigger::GetEnemyCount, &BrEnemyTrigger::GetEnemy,
                       &BrEnemyTrigger::AddEnemy, &BrEnemyTrigger::RemoveEnemy, &BrEnemyTrigger::SetEnemy>>(enemies);
    // The kinds that bring their enemies in hold them out of play until then.
    auto bringsIn = [](Link link)
    {
        // Works on a copy, so enemyList stays unmarked for the triggers whose enemies are in play
        // from the start. The mark makes BrLinkIndex list the trigger among those that bring an
        // enemy in, which its scroll blocker check relies on.
        link.m_HidesInPlay = true;
        return link;
    };
    using Resurrect = BrEnemyTriggerYuppieResurrect;
    using Backup = BrEnemyTriggerZEVBackup;

    Link next = Tool(L(BrNames::SCENE_NEXT_TRIGGER, Slot::SINGLE, {kSpawn}, true), "5a", NoxColor(255, 50, 255, 100));
    // One wave may lead to the next, but the chain has to stop somewhere: ChainFault reports one
    // that returns to its owner.
    next.m_Chain = Chain::ENDS;
    // A wave brings in the street's objects; the link tool adds props and enemies.
    Link waveObjects =
        Tool(L(BrNames::SCENE_GAME_ASSETS, Slot::ID_LIST, kStreetObjects, true), "5c", NoxColor(255, 175, 255, 100));
    waveObjects.m_Entry = BrNames::SCENE_NAME_ENTRY;
    // Narrows the link tool alone, through ToolMayName. A scene file may still name the other
    // street objects, such as a decoration.
    waveObjects.m_ToolKinds = {kObstacle, kEnemy};
    waveObjects.m_HidesInPlay = true;
    Link lever = Tool(L("Lever", Slot::SINGLE, kPicture, false), "8b", kScriptGreen);
    // The text repeats the name of the other link in this row, so renaming one means renaming
    // both.
    lever.m_NotSameAs = "Lustre";
    Link otherEnd = Tool(L("OtherEnd", Slot::SINGLE, {kPortal}, false), "11a", NoxColor(25, 125, 36, 100));
    // The two ends must name each other, which ChainFault checks from either side.
    otherEnd.m_Chain = Chain::PAIRS;
    // Makes BrLinkIndex compare the pairs by x. Portals at 100 and 300 clash with a pair at 200
    // and 400, since one end lies between them and the other does not; a pair at 150 and 250 lies
    // wholly inside and passes.
    otherEnd.m_Order = BrLinkTable::Order::PAIRS_APART;

    std::vector<Holder> rows;
    // Enemy triggers: their enemies are linked from the enemy's side, and drawn pointing at the trigger.
    // The Yuppie is linked from his side, the ZEV from the trigger's, out of its enemy list.
    Link yuppie = Tool(L("Yuppie", Slot::SINGLE, {kYuppie}, true), "2a", NoxColor(0.0f, 0.5f, 0.7f, 0.5f),
                       ToolOp::FROM_LINKED);
    Link zev = Tool(L("ZEV", Slot::SINGLE, {kZEV}, true), "14", NoxColor(1.0f, 1.0f, 1.0f, 0.5f));
    zev.m_ToolApartFrom = BrNames::SCENE_ENEMIES;
    rows.push_back(trigger("EnemyTriggerSpawn", {Drawn(bringsIn(enemyList), NoxColor(193, 28, 189, 100))},
                           Is<BrEnemyTriggerSpawn>));
    rows.push_back(trigger("EnemyTriggerSpawnFall", {Drawn(bringsIn(enemyList), NoxColor(1.0f, 0.5f, 0.1f, 0.3f))},
                           Is<BrEnemyTriggerSpawnFall>));
    // Uses the list without the hiding mark, so a scroll blocker may wait for these enemies
    // wherever this trigger stands.
    rows.push_back(
        trigger("EnemyTriggerRun", {Drawn(enemyList, NoxColor(0, 0, 155, 100))}, Is<BrEnemyTriggerRun>));
    rows.push_back(trigger(
        "YuppieResurrect",
        {Drawn(enemyList, NoxColor(0.0f, 0.5f, 0.7f, 0.4f)),
         Drawn(Through<Single<Resurrect, BrYuppie, &Resurrect::GetYuppie, &Resurrect::SetYuppie>>(yuppie),
               yuppie.m_Color)},
        Is<Resurrect>));
    // A ZEV's backup comes only when he calls it; a Yuppie is never one of them.
    Link backup = bringsIn(enemyList);
    // BrLinkIndex puts this text straight after "brings in only", so it must read on from there.
    // Being set at all also counts: the enemies are then taken as out of reach for a blocker at
    // any x.
    backup.m_BringsInOnlyWhen = "when its ZEV calls them: the heroes may knock the ZEV out before he calls";
    // Exclusions are tested before the allowed kinds. Without this a Yuppie would pass, being an
    // enemy like the others.
    backup.m_NotKinds = {kYuppie};
    rows.push_back(
        trigger("ZEVBackup",
                {Drawn(backup, NoxColor(0.9f, 0.2f, 0.55f, 0.4f)),
                 Drawn(Through<Single<Backup, BrZEV, &Backup::GetZEV, &Backup::SetZEV>>(zev), zev.m_Color)},
                Is<Backup>));
    // Set pieces.
    rows.push_back(trigger(
        "0202Spawn",
        {Through<IDList<Spawn, &Spawn::GetGameAssetCount, &Spawn::GetGameAsset, &Spawn::AddGameAsset,
                        &Spawn::RemoveGameAsset, &Spawn::SetGameAsset>>(waveObjects),
         Through<SingleID<Spawn, &Spawn::GetNextTriggerID, &Spawn::SetNextTrigger>>(next),
         Through<Single<Spawn, Speed, &Spawn::GetSpeedTrigger, &Spawn::SetSpeedTrigger>>(
             Tool(L(BrNames::SCENE_SPEED_TRIGGER, Slot::SINGLE, {kSpeed}, true), "5b", NoxColor(255, 0, 150, 100)))},
        Is<Spawn>, 1));
    rows.push_back(trigger(
        "0203Free",
        {Through<Single<Free, BrAgent, &Free::GetLiberator, &Free::SetLiberator>>(
             Tool(L("Liberator", Slot::SINGLE, {kAgent}, false), "7a", kScriptGreen)),
         Through<List<Free, BrEnemy, &Free::GetEnemyCount, &Free::GetEnemy, &Free::AddEnemy, &Free::RemoveEnemy>>(
             Tool(L(BrNames::SCENE_ENEMIES, Slot::LIST, {kEnemy}, true), "7b", kScriptGreen)),
         Through<Single<Free, BrObstacle, &Free::GetDoor, &Free::SetDoor>>(
             Tool(L("Door", Slot::SINGLE, {kPrisonDoor}, false), "7c", kScriptGreen))},
        Is<Free>));
    // The lever comes first although its tool row is 8b and the Lustre's 8a: the order follows the
    // children in the scene, not the tool's labels. The lever is held as a BrGameAsset because it
    // may be a decoration, which a BrObstacle link could not hold.
    rows.push_back(trigger(
        "0302Lustre",
        {Through<Single<Lustre, BrGameAsset, &Lustre::GetLever, &Lustre::SetLever>>(lever),
         Through<Single<Lustre, BrObstacle, &Lustre::GetLustre, &Lustre::SetLustre>>(
             Tool(L("Lustre", Slot::SINGLE, {kObstacle}, false), "8a", kScriptGreen))},
        Is<Lustre>));
    rows.push_back(trigger(
        "0401Lift",
        {Through<List<Lift, BrEnemy, &Lift::GetEnemyCount, &Lift::GetEnemy, &Lift::AddEnemy, &Lift::RemoveEnemy>>(
             Tool(L(BrNames::SCENE_ENEMIES, Slot::LIST, {kEnemy}, true), "10a", kScriptGreen)),
         Through<Single<Lift, BrObstacle, &Lift::GetDoor, &Lift::SetDoor>>(
             Tool(L("Door", Slot::SINGLE, {kLiftDoor}, false), "10b", kScriptGreen))},
        Is<Lift>));
    rows.push_back(trigger(
        "0402Portal",
        {Through<Single<Portal, Portal, &Portal::GetOtherEnd, &Portal::SetOtherEnd>>(otherEnd),
         Through<Single<Portal, BrWayPoint, &Portal::GetCameraArrival, &Portal::SetCameraArrival>>(
             Tool(L("CameraArrival", Slot::SINGLE, {kWayPoint}, false), "11b", NoxColor(25, 125, 36, 100)))},
        Is<Portal>));
    rows.push_back(trigger("0501Helico",
                           {Through<Single<Helico, BrWayPoint, &Helico::GetTarget, &Helico::SetTarget>>(
                               Tool(L("Target", Slot::SINGLE, {kWayPoint}, false), "12", NoxColor(220, 125, 50, 100)))},
                           Is<Helico>));
    // The objects are not marked as hidden, unlike a wave's. Their list holds the base class, so
    // no class of object is turned away by the cast, and an empty entry comes only from a null.
    rows.push_back(trigger(
        "0502Lift",
        {Through<Single<FreightLift, BrWayPoint, &FreightLift::GetTarget, &FreightLift::SetTarget>>(
             Tool(L("Target", Slot::SINGLE, {kWayPoint}, false), "13a", NoxColor(1.0f, 0.0f, 0.0f, 0.4f))),
         Through<List<FreightLift, BrGameAsset, &FreightLift::GetGameAssetCount, &FreightLift::GetGameAsset,
                      &FreightLift::AddGameAsset, &FreightLift::RemoveGameAsset>>(
             Tool(L(BrNames::SCENE_GAME_ASSETS, Slot::LIST, kStreetObjects, true), "13b",
                  NoxColor(0.5f, 0.1f, 0.3f, 0.4f)))},
        Is<FreightLift>));
    rows.push_back(trigger("0502Missile",
                           {Through<Single<Missile, BrObstacle, &Missile::GetLauncher, &Missile::SetLauncher>>(
                               Tool(L("Launcher", Slot::SINGLE, {kObstacle}, false), "15", NoxColor(150, 25, 63, 100)))},
                           Is<Missile>));
    rows.push_back(trigger(
        "0602Sniper",
        {Through<Single<Sniper, BrGameAsset, &Sniper::GetSniper, &Sniper::SetSniper>>(
             Tool(L("Sniper", Slot::SINGLE, kPicture, false), "16b", NoxColor(0.4f, 0.7f, 0.1f, 0.4f))),
         // The sniper's own adder keeps its last two way points.
         Through<List<Sniper, BrWayPoint, &Sniper::GetLimitCount, &Sniper::GetLimit, &Sniper::AddLimit,
                      &Sniper::RemoveLimit, false>>(Tool(L("Limits", Slot::LIST, {kWayPoint}, true), "16a",
                                                  NoxColor(0.2f, 0.9f, 0.4f, 0.4f), ToolOp::TOGGLE_KEEP_TWO))},
        Is<Sniper>));
    // The level furniture and the enemies, whose links the link tool makes by their classes. The enemy's
    // weapon stands wherever it is after its list. Their classes pass over what is of another kind, or the
    // holder itself: such a link does nothing, and is refused so that the designer hears of it. An enemy's
    // knock-out list alone takes any object and its own enemy: the spawn pass reads past them, and scenes
    // written so are read as they always were.
    Link spawnOnDeath = L("ToSpawnOnDeath", Slot::ID_LIST, {}, true);
    // Together with the empty list of kinds, which MayName reads as any object, this opens the
    // link to the enemy that holds it.
    spawnOnDeath.m_MayNameOwner = true;
    // The null type text makes this row serve enemies of any type. The layout is not exact: the
    // knock-out list is fixed at child 9, while Child looks for the weapon by name from child 10
    // on. With no class test, FindBuilt never returns the row.
    rows.push_back(Holder{BrNames::SCENE_ENEMY, nullptr, 9, false, 0,
                          {spawnOnDeath,
                           L(BrNames::SCENE_WEAPON, Slot::SINGLE, {kWeapon}, true)},
                          nullptr});
    rows.push_back(Holder{BrNames::SCENE_OBSTACLE, nullptr, 9, false, 0,
                          {L("PowerUps", Slot::ID_LIST, {kPowerUp}, true)}, nullptr});
    // A blocker waits for its enemies to be down: each must be an enemy the heroes can meet before it.
    Link blocked = L(BrNames::SCENE_ENEMIES, Slot::ID_LIST, {kEnemy}, true);
    // Sends OrderFault to the check on who brings each enemy in. With a right blocker at x 500, a
    // zone at 700 reaching 50 starts at 650, beyond the blocker, and is a fault; one at 520 starts
    // at 470 and can still be met.
    blocked.m_Order = BrLinkTable::Order::BEFORE_HOLDER;
    rows.push_back(Holder{BrNames::SCENE_SCROLL_BLOCKER, nullptr, 9, false, 0, {blocked}, nullptr});
    // A light wakes its enemies when it catches a hero, who may keep out of it.
    Link guarded = L(BrNames::SCENE_ENEMIES, Slot::LIST, {kEnemy}, true);
    // Counts the light among those that bring enemies in, so a blocker waiting for one of them is
    // reported.
    guarded.m_HidesInPlay = true;
    // Continues the same sentence in BrLinkIndex as the ZEV backup's text, and likewise makes the
    // light's own position irrelevant.
    guarded.m_BringsInOnlyWhen = "when it catches a hero: the heroes may keep out of its light";
    // Exact layout counted from child 9: way points, then enemies at 10, then the origin at 11.
    rows.push_back(Holder{BrNames::SCENE_SPOT_LIGHT, nullptr, 9, true, 0,
                          {L("WayPoints", Slot::LIST, {kWayPoint}, true), guarded,
                           L("Origin", Slot::SINGLE, {kSpotLightOrigin}, true)},
                          nullptr});
    rows.push_back(Holder{BrNames::SCENE_SPOT_LIGHT_ORIGIN, nullptr, 9, true, 0,
                          {L("SpotLight", Slot::SINGLE, {kSpotLight}, true)}, nullptr});
    return rows;
}

bool SameText(NoxUnicode const& text, char const* name)
{
    // A row without a type text matches any type.
    return name == nullptr || text == name;
}

bool KindHolds(Kind const& kind, NoxXMLElement const& target)
{
    // Child 1 holds the type text. An element with fewer than two children can still match a kind
    // that asks for no type, but never one that does.
    return target.GetName() == kind.m_Element &&
           (kind.m_Type == nullptr ||
            (target.GetChildCount() > 1 && target.GetChild(1)->GetContent() == kind.m_Type));
}
} // namespace LinkTableRows

std::vector<BrLinkTable::Holder> const& BrLinkTable::All()
{
    // Built once, at the first call, and never changed after, so pointers to holders and links
    // stay valid; BrLinkIndex uses link addresses as map keys. The rows copy the kinds defined
    // above, so the first call must not come from another source file's static initialisation,
    // which may run before theirs.
    static std::vector<Holder> const rows = LinkTableRows::BuildRows();
    return rows;
}

BrLinkTable::Holder const* BrLinkTable::Find(NoxUnicode const& element, NoxUnicode const& type)
{
    for (Holder const& holder : All())
        if (element == holder.m_Element && LinkTableRows::SameText(type, holder.m_Type))
            return &holder;
    return nullptr;
}

BrLinkTable::Holder const* BrLinkTable::Find(NoxXMLElement const& element)
{
    // Without a child 1 there is no type to compare, so even an element whose row takes any type
    // is not found.
    if (element.GetChildCount() < 2)
        return nullptr;
    return Find(element.GetName(), element.GetChild(1)->GetContent());
}

BrLinkTable::Holder const* BrLinkTable::FindBuilt(NoxGameAsset const* asset)
{
    if (asset == nullptr)
        return nullptr;
    for (Holder const& holder : All())
        if (holder.m_IsBuilt != nullptr && holder.m_IsBuilt(asset))
            return &holder;
    return nullptr;
}

BrLinkTable::Link const* BrLinkTable::FindLink(Holder const& holder, char const* name)
{
    // Compares the text rather than the pointers, so a name from anywhere will do, but it must not
    // be null.
    for (Link const& link : holder.m_Links)
        if (std::string(link.m_Name) == name)
            return &link;
    return nullptr;
}

NoxXMLElement* BrLinkTable::Child(NoxXMLElement const& element, Holder const& holder, size_t link)
{
    unsigned int const position = holder.m_First + static_cast<unsigned int>(link);
    // The first link is found by position even in a loose layout. A child that is not there gives
    // null, which callers have to expect.
    if (holder.m_ExactLayout || link == 0)
        return position < element.GetChildCount() ? element.GetChild(position) : nullptr;
    // In a loose layout later links are found by name, starting past the first link's child. If a
    // name occurs twice, the earlier child counts.
    for (unsigned int i = holder.m_First + 1; i < element.GetChildCount(); ++i)
        if (element.GetChild(i)->GetName() == holder.m_Links[link].m_Name)
            return element.GetChild(i);
    return nullptr;
}

std::vector<int> BrLinkTable::IDs(NoxXMLElement const& child, Link const& link)
{
    std::vector<int> ids;
    // A single slot always gives exactly one number, so a 0 comes back as a list holding 0, unlike
    // the accessors for built objects, which give an empty list. Callers must test for 0
    // themselves.
    if (link.m_Slot == Slot::SINGLE)
        ids.push_back(child.GetContent().CastToInt());
    else
        for (unsigned int i = 0; i < child.GetChildCount(); ++i)
            ids.push_back(child.GetChild(i)->GetContent().CastToInt());
    return ids;
}

std::vector<int> BrLinkTable::ReadIDs(NoxXMLElement const& child, Link const& link)
{
    std::vector<int> ids = IDs(child, link);
    // Repeats are dropped unless the link keeps them. IDs gives the raw list, for those who need
    // to see it as written.
    return link.m_KeepsRepeats ? ids : WithoutRepeats(std::move(ids));
}

std::vector<int> BrLinkTable::WithoutRepeats(std::vector<int> ids)
{
    std::unordered_set<int> seen;
    // Keeps the first of each ID and the order: 4, 7, 4, 9 becomes 4, 7, 9. The set is captured by
    // reference because remove_if may copy the predicate, and the copies must share what has been
    // seen.
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&seen](int id) { return !seen.insert(id).second; }),
              ids.end());
    return ids;
}

// Hands over each element whose text is an ID: the child itself for a single link, the entries for
// a list. The function may rewrite that text, but must not add or remove entries: taking one out
// moves the next into its place, and the loop would step over it.
void BrLinkTable::ForEachLink(NoxXMLElement& element, std::function<void(NoxXMLElement& link)> const& function)
{
    Holder const* holder = Find(element);
    if (holder == nullptr)
        return;
    for (size_t i = 0; i < holder->m_Links.size(); ++i)
    {
        NoxXMLElement* child = Child(element, *holder, i);
        if (child == nullptr)
            continue;
        if (holder->m_Links[i].m_Slot == Slot::SINGLE)
            function(*child);
        else
            for (unsigned int k = 0; k < child->GetChildCount(); ++k)
                function(*child->GetChild(k));
    }
}

bool BrLinkTable::MayName(Link const& link, NoxXMLElement const& target)
{
    // Exclusions win over the allowed kinds, and hold even for a link that takes any object.
    for (Kind const& kind : link.m_NotKinds)
        if (LinkTableRows::KindHolds(kind, target))
            return false;
    if (link.m_Kinds.empty())
        return true;
    for (Kind const& kind : link.m_Kinds)
        if (LinkTableRows::KindHolds(kind, target))
            return true;
    return false;
}

bool BrLinkTable::MayName(Link const& link, NoxGameAsset const* target)
{
    if (target == nullptr)
        return false;
    // A kept element is judged by the XML it carries, through the other overload, so it follows
    // the same rule as in the scene file. One that carries nothing may not be named.
    if (auto const* kept = dynamic_cast<BrSceneKeptElement const*>(target))
        return kept->GetElement() != nullptr && MayName(link, *kept->GetElement());
    for (Kind const& kind : link.m_NotKinds)
        if (kind.m_IsBuilt != nullptr && kind.m_IsBuilt(target))
            return false;
    // Any object here still means a BrGameAsset, the type the link's adders accept.
    if (link.m_Kinds.empty())
        return dynamic_cast<BrGameAsset const*>(target) != nullptr;
    for (Kind const& kind : link.m_Kinds)
        if (kind.m_IsBuilt != nullptr && kind.m_IsBuilt(target))
            return true;
    return false;
}

bool BrLinkTable::ToolMayName(Link const& link, NoxGameAsset const* target)
{
    if (link.m_ToolKinds.empty())
        return MayName(link, target);
    // Works on a copy, as the rows are shared and constant. The exclusions come along with it, so
    // the tool can never offer what the link itself rules out.
    Link narrowed = link;
    narrowed.m_Kinds = link.m_ToolKinds;
    return MayName(narrowed, target);
}

std::string BrLinkTable::DescribeKinds(Link const& link)
{
    auto const kinds = [](std::vector<Kind> const& list)
    {
        std::string text;
        for (size_t i = 0; i < list.size(); ++i)
        {
            text += (i == 0 ? "" : " or ") + std::string("'") + list[i].m_Element + "'";
            if (list[i].m_Type != nullptr)
                text += std::string(" ") + list[i].m_Type;
        }
        return text;
    };
    // An empty list of kinds means any object, as in MayName, so the text has to say so rather
    // than come out blank.
    std::string const text = link.m_Kinds.empty() ? "any object" : kinds(link.m_Kinds);
    return link.m_NotKinds.empty() ? text : text + " other than " + kinds(link.m_NotKinds);
}

// Returns an empty string where nothing is wrong. The link from owner to target is taken from the
// arguments, so it can be tested before it is made; next supplies the links beyond it.
std::string BrLinkTable::ChainFault(Link const& link, int owner, int target,
                                    std::function<std::vector<int>(int id)> const& next,
                                    std::function<std::string(int id)> const& nameID)
{
    // nameID may be left empty, in which case the plain numbers are printed.
    auto const word = [&nameID](int id) { return nameID != nullptr ? nameID(id) : std::to_string(id); };
    std::string const name = std::string("'") + link.m_Name + "'";
    if (link.m_Chain == Chain::PAIRS)
    {
        std::vector<int> const back = next(target);
        // A target that names nothing yet is accepted, so that the two ends can be linked one
        // after the other. If 5 names 8 while 8 names 9, the ends do not match and the fault is
        // reported.
        if (!back.empty() && back.front() != 0 && back.front() != owner)
            return "its " + name + " names " + word(target) + ", whose " + name + " names " +
                   word(back.front()) + ": the ends do not pair up";
        return std::string();
    }
    if (link.m_Chain != Chain::ENDS)
        return std::string();
    // Followed from the target, the chain must not come back to the owner; a circle elsewhere is found from
    // its own members.
    std::vector<int> path{owner, target};
    std::unordered_set<int> met{owner, target};
    int at = target;
    while (true)
    {
        std::vector<int> const ahead = next(at);
        // An empty list and a leading 0 both mean the chain has ended, which is how it should. A
        // list is followed by its first entry alone.
        if (ahead.empty() || ahead.front() == 0)
            return std::string();
        at = ahead.front();
        // The owner is in the set from the start, so coming back to him also counts as seen. That
        // is why the test for the owner must come before the one for seen: the other way round,
        // his own circle would pass as one elsewhere.
        bool const seen = !met.insert(at).second;
        path.push_back(at);
        // With owner 3 and target 5, where 5 leads to 7 and 7 to 3, the path is printed as 3 -> 5
        // -> 7 -> 3.
        if (at == owner)
        {
            std::string circle;
            for (size_t i = 0; i < path.size(); ++i)
                circle += (i == 0 ? "" : " -> ") + word(path[i]);
            return "its " + name + " chain never ends (" + circle + ")";
        }
        // The chain has run into a circle the owner is not on. Stopping here is what ends the
        // walk, which would otherwise go round for good.
        if (seen)
            return std::string();
    }
}
