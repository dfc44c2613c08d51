/*
 * Gives the editor one uniform way to read and change the links of the set piece triggers, whose
 * classes each have their own getters and setters. Four adapter templates cover the ways a link is
 * held: one object, one identifier, a list of objects or a list of identifiers. Each row of
 * kSlotRows binds a holder class and a slot position to one adapter, reduced to plain function
 * pointers. The public functions look up the row through FindRow, or scan the table for the type,
 * and then call through it, so a further slot needs only a further row.
 */
#include "BrEditorSetPieceSlots.h"

#include "BrAgent.h"
#include "BrEnemy.h"
#include "BrObstacle.h"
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
#include "BrTriggerKinds.h"
#include "BrWayPoint.h"

// Named apart: a unity batch may hold the link tool's own tables.
namespace SetPieceSlotTable
{

// Shared base of the adapters. Of casts without a check, so it may be called only on an asset for
// which IsHolder has returned true; FindRow sees to that before a row's functions are used. As
// IsHolder is a dynamic_cast, classes derived from H pass too.
template <class H> struct On
{
    static bool IsHolder(NoxGameAsset const* asset) { return dynamic_cast<H const*>(asset) != nullptr; }
    static H const* Of(NoxGameAsset const* asset) { return static_cast<H const*>(asset); }
    static H* Of(BrGameAsset* asset) { return static_cast<H*>(asset); }
};

// A single link held as an object.
template <class H, class L, L* (H::*Get)() const, void (H::*Set)(L*)> struct Single : On<H>
{
    static std::vector<int> IDs(NoxGameAsset const* holder)
    {
        // An empty slot gives an empty list rather than an identifier of 0, so callers can treat
        // single links and lists alike.
        L const* linked = (On<H>::Of(holder)->*Get)();
        return linked != nullptr ? std::vector<int>{linked->GetID()} : std::vector<int>{};
    }
    static void Add(BrGameAsset* holder, BrGameAsset* linked)
    {
        // An object of another class fails the cast and leaves the slot as it was. A fitting one
        // goes through the setter, which takes the place of an append here because there is just
        // one link.
        if (auto* object = dynamic_cast<L*>(linked))
            (On<H>::Of(holder)->*Set)(object);
    }
    // The second argument is unnamed because the slot has a single link: it is cleared whichever
    // object is passed.
    static void Remove(BrGameAsset* holder, BrGameAsset*) { (On<H>::Of(holder)->*Set)(nullptr); }
};

// A single link held as an identifier.
template <class H, int (H::*Get)() const, void (H::*Set)(int)> struct SingleID : On<H>
{
    static std::vector<int> IDs(NoxGameAsset const* holder)
    {
        // In this kind of slot 0 stands for no link, which is also what Remove writes.
        int const id = (On<H>::Of(holder)->*Get)();
        return id != 0 ? std::vector<int>{id} : std::vector<int>{};
    }
    // Only the identifier is stored, so no class is checked here, unlike in the slots that hold
    // objects.
    static void Add(BrGameAsset* holder, BrGameAsset* linked) { (On<H>::Of(holder)->*Set)(linked->GetID()); }
    static void Remove(BrGameAsset* holder, BrGameAsset*) { (On<H>::Of(holder)->*Set)(0); }
};

// A list held as objects; the remover takes out one entry a call.
template <class H, class L, unsigned int (H::*Count)() const, L* (H::*Get)(unsigned int) const,
          void (H::*Append)(L*), void (H::*Take)(L*)>
struct List : On<H>
{
    static std::vector<int> IDs(NoxGameAsset const* holder)
    {
        H const* piece = On<H>::Of(holder);
        std::vector<int> ids;
        // Null entries are left out, so an index into the result need not be the index in the
        // holder's own list.
        for (unsigned int i = 0; i < (piece->*Count)(); ++i)
            if (L const* linked = (piece->*Get)(i))
                ids.push_back(linked->GetID());
        return ids;
    }
    static void Add(BrGameAsset* holder, BrGameAsset* linked)
    {
        if (auto* object = dynamic_cast<L*>(linked))
            (On<H>::Of(holder)->*Append)(object);
    }
    static void Remove(BrGameAsset* holder, BrGameAsset* linked)
    {
        H* piece = On<H>::Of(holder);
        auto* object = dynamic_cast<L*>(linked);
        // Takes out each occurrence, walking from the back because the list shrinks during the
        // loop. With [A, B, A] and A to remove, i = 2 matches and one A goes; whether the first or
        // the last went, the other is still met at a lower index, and [B] remains. The test i-- >
        // 0 compares before it decrements, so the unsigned index stops after 0. A failed cast
        // starts the count at 0, which keeps a null object from matching null entries.
        for (unsigned int i = object != nullptr ? (piece->*Count)() : 0; i-- > 0;)
            if ((piece->*Get)(i) == object)
                (piece->*Take)(object);
    }
};

// A list held as identifiers; the remover takes out one entry a call.
template <class H, unsigned int (H::*Count)() const, int (H::*Get)(unsigned int) const,
          void (H::*Append)(int), void (H::*Take)(int)>
struct IDList : On<H>
{
    static std::vector<int> IDs(NoxGameAsset const* holder)
    {
        H const* piece = On<H>::Of(holder);
        std::vector<int> ids;
        // Identifiers are passed on as they are stored, with no test that an object with that
        // identifier exists.
        for (unsigned int i = 0; i < (piece->*Count)(); ++i)
            ids.push_back((piece->*Get)(i));
        return ids;
    }
    static void Add(BrGameAsset* holder, BrGameAsset* linked)
    {
        (On<H>::Of(holder)->*Append)(linked->GetID());
    }
    static void Remove(BrGameAsset* holder, BrGameAsset* linked)
    {
        H* piece = On<H>::Of(holder);
        int const id = linked->GetID();
        // Goes backwards for the same reason as the object list: each call of Take shortens the
        // list by one entry, and the falling index stays within what is left.
        for (unsigned int i = (piece->*Count)(); i-- > 0;)
            if ((piece->*Get)(i) == id)
                (piece->*Take)(id);
    }
};

// One slot with its adapter's types erased, so that slots of unrelated classes fit in one table.
// m_IDs, m_Add and m_Remove require a holder that m_IsHolder has accepted.
struct SlotRow
{
    char const* m_Type;
    unsigned int m_Position;
    bool (*m_IsHolder)(NoxGameAsset const*);
    std::vector<int> (*m_IDs)(NoxGameAsset const*);
    void (*m_Add)(BrGameAsset*, BrGameAsset*);
    void (*m_Remove)(BrGameAsset*, BrGameAsset*);
};

// Takes the four functions from an adapter S; IsHolder is the one S inherits from On. A getter or
// setter whose signature does not fit the adapter fails to compile at its row.
template <class S> constexpr SlotRow Row(char const* type, unsigned int position)
{
    return {type, position, &S::IsHolder, &S::IDs, &S::Add, &S::Remove};
}

using Spawn = BrScriptTrigger0202Spawn;
using Free = BrScriptTrigger0203Free;
using Lustre = BrScriptTrigger0302Lustre;
using Lift = BrScriptTrigger0401Lift;
using Portal = BrScriptTrigger0402Portal;
using Helico = BrScriptTrigger0501Helico;
using FreightLift = BrScriptTrigger0502Lift;
using Missile = BrScriptTrigger0502Missile;
using Sniper = BrScriptTrigger0602Sniper;

// The slots at the positions the kept elements of the same kinds hold them.
SlotRow const kSlotRows[] = {
    Row<IDList<Spawn, &Spawn::GetGameAssetCount, &Spawn::GetGameAsset, &Spawn::AddGameAsset,
               &Spawn::RemoveGameAsset>>("0202Spawn", BrTriggerKinds::FIRST_LINK),
    Row<SingleID<Spawn, &Spawn::GetNextTriggerID, &Spawn::SetNextTrigger>>("0202Spawn",
                                                                           BrTriggerKinds::SECOND_LINK),
    Row<Single<Spawn, BrScriptTrigger0202Speed, &Spawn::GetSpeedTrigger, &Spawn::SetSpeedTrigger>>(
        "0202Spawn", BrTriggerKinds::THIRD_LINK),
    Row<Single<Free, BrAgent, &Free::GetLiberator, &Free::SetLiberator>>("0203Free",
                                                                         BrTriggerKinds::FIRST_LINK),
    Row<List<Free, BrEnemy, &Free::GetEnemyCount, &Free::GetEnemy, &Free::AddEnemy, &Free::RemoveEnemy>>(
        "0203Free", BrTriggerKinds::SECOND_LINK),
    Row<Single<Free, BrObstacle, &Free::GetDoor, &Free::SetDoor>>("0203Free", BrTriggerKinds::THIRD_LINK),
    Row<Single<Lustre, BrGameAsset, &Lustre::GetLever, &Lustre::SetLever>>("0302Lustre",
                                                                           BrTriggerKinds::FIRST_LINK),
    Row<Single<Lustre, BrObstacle, &Lustre::GetLustre, &Lustre::SetLustre>>("0302Lustre",
                                                                            BrTriggerKinds::SECOND_LINK),
    Row<List<Lift, BrEnemy, &Lift::GetEnemyCount, &Lift::GetEnemy, &Lift::AddEnemy, &Lift::RemoveEnemy>>(
        "0401Lift", BrTriggerKinds::FIRST_LINK),
    Row<Single<Lift, BrObstacle, &Lift::GetDoor, &Lift::SetDoor>>("0401Lift", BrTriggerKinds::SECOND_LINK),
    Row<Single<Portal, Portal, &Portal::GetOtherEnd, &Portal::SetOtherEnd>>("0402Portal",
                                                                            BrTriggerKinds::FIRST_LINK),
    Row<Single<Portal, BrWayPoint, &Portal::GetCameraArrival, &Portal::SetCameraArrival>>(
        "0402Portal", BrTriggerKinds::SECOND_LINK),
    Row<Single<Helico, BrWayPoint, &Helico::GetTarget, &Helico::SetTarget>>("0501Helico",
                                                                            BrTriggerKinds::FIRST_LINK),
    Row<Single<FreightLift, BrWayPoint, &FreightLift::GetTarget, &FreightLift::SetTarget>>(
        "0502Lift", BrTriggerKinds::FIRST_LINK),
    Row<List<FreightLift, BrGameAsset, &FreightLift::GetGameAssetCount, &FreightLift::GetGameAsset,
             &FreightLift::AddGameAsset, &FreightLift::RemoveGameAsset>>("0502Lift",
                                                                         BrTriggerKinds::SECOND_LINK),
    Row<Single<Missile, BrObstacle, &Missile::GetLauncher, &Missile::SetLauncher>>(
        "0502Missile", BrTriggerKinds::FIRST_LINK),
    Row<Single<Sniper, BrGameAsset, &Sniper::GetSniper, &Sniper::SetSniper>>("0602Sniper",
                                                                             BrTriggerKinds::FIRST_LINK),
    // The sniper's own adder keeps its last two way points.
    Row<List<Sniper, BrWayPoint, &Sniper::GetLimitCount, &Sniper::GetLimit, &Sniper::AddLimit,
             &Sniper::RemoveLimit>>("0602Sniper", BrTriggerKinds::SECOND_LINK),
};

// Finds the slot by position and by the holder's class; both have to match, since the same
// position occurs in many rows. The first match wins, so a pair of class and position should be
// listed once. The result points into the constant table and nobody has to free it; null means
// that the holder has no such slot.
SlotRow const* FindRow(NoxGameAsset const* holder, unsigned int position)
{
    if (holder == nullptr)
        return nullptr;
    for (SlotRow const& row : kSlotRows)
        if (row.m_Position == position && row.m_IsHolder(holder))
            return &row;
    return nullptr;
}
} // namespace SetPieceSlotTable

// A class with several slots repeats its type in each row, so the first row that accepts the asset
// is enough. Null means that the asset is no holder in the table.
char const* BrEditorSetPieceSlots::GetType(NoxGameAsset const* asset)
{
    if (asset == nullptr)
        return nullptr;
    for (SetPieceSlotTable::SlotRow const& row : SetPieceSlotTable::kSlotRows)
        if (row.m_IsHolder(asset))
            return row.m_Type;
    return nullptr;
}

bool BrEditorSetPieceSlots::HasSlot(NoxGameAsset const* holder, unsigned int position)
{
    return SetPieceSlotTable::FindRow(holder, position) != nullptr;
}

// An empty result can mean an empty slot or no slot at all; HasSlot tells the two apart.
std::vector<int> BrEditorSetPieceSlots::GetIDs(NoxGameAsset const* holder, unsigned int position)
{
    SetPieceSlotTable::SlotRow const* row = SetPieceSlotTable::FindRow(holder, position);
    return row != nullptr ? row->m_IDs(holder) : std::vector<int>{};
}

// Does nothing, and reports nothing, when the slot does not exist, the linked object is null or
// the adapter turns down its class. A caller that needs to know can compare GetIDs before and
// after.
void BrEditorSetPieceSlots::Add(BrGameAsset* holder, unsigned int position, BrGameAsset* linked)
{
    if (SetPieceSlotTable::SlotRow const* row = SetPieceSlotTable::FindRow(holder, position);
        row != nullptr && linked != nullptr)
        row->m_Add(holder, linked);
}

// What goes depends on the slot: a single link is cleared, while a list loses each entry equal to
// the linked object.
void BrEditorSetPieceSlots::Remove(BrGameAsset* holder, unsigned int position, BrGameAsset* linked)
{
    if (SetPieceSlotTable::SlotRow const* row = SetPieceSlotTable::FindRow(holder, position);
        row != nullptr && linked != nullptr)
        row->m_Remove(holder, linked);
}
