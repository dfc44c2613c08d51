/*
 * Reads, draws, toggles and removes the links between the level objects of the editor. Toggle
 * chooses by the holder's class: enemies, weapons, scroll blockers, obstacles and spot lights are
 * handled through their own methods, and other holders through the rows of BrLinkTable. A set
 * piece can be a built object or a kept XML element; SetPieceSlot hides the difference and leaves
 * the XML to KeptSlot. GetLinks follows the same split and returns coloured links to draw, while
 * Arrow computes the strokes of one arrow. An identifier of 0 means no object, and
 * ForgetEverywhere clears a departing object's identifier from the world's children.
 */
#include "BrEditorLinks.h"

#include "BrAgent.h"
#include "BrCharacter.h"
#include "BrApplication.h"
#include "BrLinkTable.h"
#include "BrScene.h"
#include "BrEnemy.h"
#include "BrEnemyTrigger.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrPowerUp.h"
#include "BrSceneKeptElement.h"
#include "BrTriggerTypes.h"
#include "BrScriptTrigger0202Spawn.h"
#include "BrScriptTrigger0202Speed.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrScriptTrigger0602Sniper.h"
#include "BrScrollBlocker.h"
#include "BrSpotLight.h"
#include "BrTriggerKinds.h"
#include "BrWayPoint.h"
#include "BrWeapon.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"
#include "NoxMatrix.h"
#include "NoxException.h"
#include "NoxXMLElement.h"

#include <algorithm>
#include <string>

namespace
{
using Test = bool (*)(NoxGameAsset const*);

// Gives the XML of a trigger kept as read, or null for other objects. The type text is the content
// of child 1, so an element with fewer than two children is refused first. The type argument is
// written only on success.
NoxXMLElement* KeptTrigger(NoxGameAsset const* asset, NoxUnicode* type = nullptr)
{
    auto const* kept = dynamic_cast<BrSceneKeptElement const*>(asset);
    NoxXMLElement* element = kept != nullptr ? kept->GetElement() : nullptr;
    if (element == nullptr || element->GetName() != BrNames::SCENE_TRIGGER || element->GetChildCount() < 2)
        return nullptr;
    if (type != nullptr)
        *type = element->GetChild(1)->GetContent();
    return element;
}

// The set piece's type text, kept as read or built; false for any other object.
bool SetPieceType(NoxGameAsset const* asset, NoxUnicode& type)
{
    // The table's built objects are asked first. A built object without a type text falls through
    // to the kept test instead of returning an empty type.
    BrLinkTable::Holder const* built = BrLinkTable::FindBuilt(asset);
    if (built != nullptr && built->m_Type != nullptr)
    {
        type = NoxUnicode(built->m_Type);
        return true;
    }
    return KeptTrigger(asset, &type) != nullptr;
}

// The table row of a set piece built or kept as read.
BrLinkTable::Holder const* SetPieceRow(NoxGameAsset const* asset)
{
    NoxUnicode type;
    // SetPieceType has to run first, since it fills the type that Find looks up. Callers compare
    // the returned rows by address to tell whether two set pieces are of one kind.
    return SetPieceType(asset, type) ? BrLinkTable::Find(NoxUnicode(BrNames::SCENE_TRIGGER), type) : nullptr;
}

// A null asset gives false, as dynamic_cast of a null pointer is null. The signature matches Test,
// so an instance such as Is<BrEnemy> can be passed as a function pointer.
template <class T> bool Is(NoxGameAsset const* asset)
{
    return dynamic_cast<T const*>(asset) != nullptr;
}

// A built trigger is known by its class, a kept one only by its type text.
bool IsEnemyTrigger(NoxGameAsset const* asset)
{
    if (Is<BrEnemyTrigger>(asset))
        return true;
    NoxUnicode type;
    return KeptTrigger(asset, &type) != nullptr && BrTriggerTypes::IsEnemyTriggerType(type);
}

// The links of the row the link tool toggles with the holder selected, in the order of their row names.
std::vector<BrLinkTable::Link const*> ToolLinks(BrLinkTable::Holder const& row)
{
    std::vector<BrLinkTable::Link const*> links;
    // FROM_LINKED links are left out because they are made with the enemy selected, in
    // ToggleEnemyWithTrigger.
    for (BrLinkTable::Link const& link : row.m_Links)
        if (link.m_ToolOp != BrLinkTable::ToolOp::NONE && link.m_ToolOp != BrLinkTable::ToolOp::FROM_LINKED)
            links.push_back(&link);
    // The order matters: ToggleSetPiece uses the first link that accepts the clicked object. Names
    // compare as text, so "10" would come before "2b".
    std::sort(links.begin(), links.end(), [](BrLinkTable::Link const* a, BrLinkTable::Link const* b)
              { return std::string(a->m_ToolRow) < std::string(b->m_ToolRow); });
    return links;
}

// An object already marked for deletion counts as missing, even though the manager can still
// return it.
NoxGameAsset* Find(NoxApplication* engine, int id)
{
    if (id == 0)
        return nullptr;
    NoxGameAsset* asset = engine->GetGameAssetManager()->GetGameAssetByID(id);
    return asset != nullptr && !asset->GetToDelete() ? asset : nullptr;
}

// The link entries of a kept element, at one position: a list of "ID" entries or a single entry.
class KeptSlot
{
public:
    // A null element or a position past the last child leaves the slot null. The methods then read
    // as empty or zero and change nothing, so callers need not test Exists first.
    KeptSlot(NoxXMLElement* element, unsigned int position, bool list, char const* entry = BrNames::SCENE_ID)
        : m_Slot(element != nullptr && position < element->GetChildCount() ? element->GetChild(position)
                                                                           : nullptr),
          m_List(list), m_Entry(entry)
    {
    }

    bool Exists() const { return m_Slot != nullptr; }
    std::vector<int> IDs() const
    {
        std::vector<int> ids;
        if (m_Slot == nullptr)
            return ids;
        // A single link gives one entry even when it is cleared, so the result can be {0}.
        // SetPieceSlot::IDs filters that zero out.
        if (!m_List)
        {
            ids.push_back(m_Slot->GetContent().CastToInt());
            return ids;
        }
        for (unsigned int i = 0; i < m_Slot->GetChildCount(); ++i)
            ids.push_back(m_Slot->GetChild(i)->GetContent().CastToInt());
        return ids;
    }
    bool Holds(int id) const
    {
        for (int const held : IDs())
            if (held == id)
                return true;
        return false;
    }
    // A new entry is named as the list's entries are, or as the link table names them.
    void Add(int id)
    {
        if (m_Slot == nullptr)
            return;
        NoxUnicode entry(m_Entry);
        if (m_Slot->GetChildCount() > 0)
            entry = m_Slot->GetChild(0)->GetName();
        m_Slot->AddChild(new NoxXMLElement(entry, NoxUnicode(id)));
    }
    // Every entry of that identifier goes.
    void Remove(int id)
    {
        // Runs from the end so that a removal does not shift the entries still to be visited. The
        // test comes before the decrement, which lets the unsigned counter reach 0 and stop: three
        // children are visited as 2, 1, 0.
        for (unsigned int i = m_Slot != nullptr ? m_Slot->GetChildCount() : 0; i-- > 0;)
            if (m_Slot->GetChild(i)->GetContent().CastToInt() == id)
            {
                // The entry is detached before it is deleted, so the slot is not left with a
                // dangling child.
                NoxXMLElement* entry = m_Slot->GetChild(i);
                m_Slot->RemoveChild(entry);
                delete entry;
            }
    }
    void RemoveFirst()
    {
        if (m_Slot != nullptr && m_Slot->GetChildCount() > 0)
        {
            NoxXMLElement* entry = m_Slot->GetChild(0);
            m_Slot->RemoveChild(entry);
            delete entry;
        }
    }
    unsigned int Count() const { return m_Slot != nullptr ? m_Slot->GetChildCount() : 0; }
    int Single() const { return m_Slot != nullptr ? m_Slot->GetContent().CastToInt() : 0; }
    void SetSingle(int id)
    {
        if (m_Slot != nullptr)
            m_Slot->SetContent(NoxUnicode(id));
    }
    // A list toggles the entry; a single link is set, or cleared when it held the object already.
    void Toggle(int id)
    {
        // Toggling a list entry off also clears its duplicates, because Remove takes out each
        // match. For a single link holding 12, toggling 12 stores 0 and toggling 15 stores 15.
        if (m_List)
        {
            if (Holds(id))
                Remove(id);
            else
                Add(id);
        }
        else
            SetSingle(Single() == id ? 0 : id);
    }

private:
    // Points into the scene's XML and is not deleted here; only the entries below it are created
    // and deleted by this class.
    NoxXMLElement* m_Slot;
    bool m_List;
    // Names the first entry added to an empty list. Only the pointer is kept, so the text must
    // outlive the slot.
    char const* m_Entry;
};

// The slot of a kept element's link of that name, where the element's row of the link table places it; a
// slot that does not exist when the row has no such link.
KeptSlot KeptLink(NoxXMLElement* element, char const* name)
{
    BrLinkTable::Holder const* row = element != nullptr ? BrLinkTable::Find(*element) : nullptr;
    BrLinkTable::Link const* link = row != nullptr ? BrLinkTable::FindLink(*row, name) : nullptr;
    if (link == nullptr)
        return KeptSlot(nullptr, 0, false);
    // The link's index is its distance from the start of the row's links, and the slots follow
    // that order from m_First. With m_First 2, the fourth link is child 2 + 3 = 5.
    return KeptSlot(element, row->m_First + static_cast<unsigned int>(link - row->m_Links.data()),
                    link->m_Slot != BrLinkTable::Slot::SINGLE, link->m_Entry);
}

// A link slot of a set piece, built (read and changed through the table's getters and setters) or kept as
// read.
class SetPieceSlot
{
public:
    // The getters are used only when the holder is built from this very row and the link has one;
    // otherwise the XML is looked up. A built holder without a getter therefore has no slot at
    // all. The link must be an element of row.m_Links, since its position is found by pointer
    // subtraction.
    SetPieceSlot(NoxGameAsset* holder, BrLinkTable::Holder const& row, BrLinkTable::Link const& link)
        : m_Holder(dynamic_cast<BrGameAsset*>(holder)), m_Link(link),
          m_Built(BrLinkTable::FindBuilt(holder) == &row && link.m_Get != nullptr),
          m_Kept(m_Built ? nullptr : KeptTrigger(holder),
                 row.m_First + static_cast<unsigned int>(&link - row.m_Links.data()),
                 link.m_Slot != BrLinkTable::Slot::SINGLE, link.m_Entry)
    {
    }

    bool Exists() const { return m_Built || m_Kept.Exists(); }
    std::vector<int> IDs() const
    {
        if (m_Built)
            return m_Link.m_Get(m_Holder);
        // A cleared single link reads as {0} and becomes an empty list here, so callers can take
        // an empty result as no link.
        std::vector<int> ids = m_Kept.IDs();
        if (m_Link.m_Slot == BrLinkTable::Slot::SINGLE)
            ids.erase(std::remove(ids.begin(), ids.end(), 0), ids.end());
        return ids;
    }
    // A list toggles the entry; a single link is set, or cleared when it held the object already.
    void Toggle(BrGameAsset* clicked)
    {
        // The kept form needs only the identifier, while the table's functions for a built holder
        // take the object itself.
        if (!m_Built)
            m_Kept.Toggle(clicked->GetID());
        else if (Holds(clicked->GetID()))
            m_Link.m_Remove(m_Holder, clicked);
        else
            m_Link.m_Add(m_Holder, clicked);
    }
    // A list that keeps its last entries: a built set piece's own adder keeps them.
    void ToggleKeepingLast(BrGameAsset* clicked, unsigned int count)
    {
        int const id = clicked->GetID();
        // An object already in the list is simply toggled off, which needs no room made for it.
        if (m_Built || m_Kept.Holds(id))
        {
            Toggle(clicked);
            return;
        }
        // The oldest entries go first: with a count of 2 and entries 7 and 9, adding 11 drops 7
        // and leaves 9 and 11. The count must be at least 1, because an unsigned value is always
        // >= 0 and the loop would not end.
        while (m_Kept.Count() >= count)
            m_Kept.RemoveFirst();
        m_Kept.Add(id);
    }
    bool Holds(int id) const
    {
        for (int const held : IDs())
            if (held == id)
                return true;
        return false;
    }
    // The object leaves the list, a built holder forgetting it without bringing it back into play.
    void TakeOut(BrGameAsset* object)
    {
        if (m_Built)
            m_Holder->ForgetGameAsset(object);
        else
            m_Kept.Remove(object->GetID());
    }

private:
    BrGameAsset* m_Holder;
    // Refers to the link in the table and is not a copy, so the slot must not outlive the row it
    // was made from.
    BrLinkTable::Link const& m_Link;
    // Must stay declared before m_Kept, whose initialiser reads it: members are initialised in the
    // order of their declaration.
    bool m_Built;
    KeptSlot m_Kept;
};

// Sets both in-game flags together. An enemy put on a trigger's list and a weapon given to a
// carrier are taken out of play this way, and brought back when the link is undone.
void SetInPlay(BrGameAsset* object, bool shown)
{
    object->SetIsVisibleInGame(shown);
    object->SetIsEnabledInGame(shown);
}

// Whether an enemy trigger of the world other than the one given still lists the enemy.
bool HeldByOtherTrigger(NoxApplication* engine, int id, NoxGameAsset const* except)
{
    // Only direct children of the world root are looked at, so a trigger nested deeper is not
    // found.
    NoxGameAsset* world = engine->GetWorldRoot();
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        NoxGameAsset* child = world->GetChild(i);
        if (child == except || !IsEnemyTrigger(child))
            continue;
        // A built trigger answers for itself; for a kept one the cast gives null and the
        // identifier is searched in its XML list.
        auto const* trigger = dynamic_cast<BrEnemyTrigger const*>(child);
        if (trigger != nullptr ? trigger->IsEnemy(id)
                               : KeptLink(KeptTrigger(child), BrNames::SCENE_ENEMIES).Holds(id))
            return true;
    }
    return false;
}

// A built enemy trigger draws its enemies in its zone's tint; every other link as its row of the table.
void AddTriggerLinks(NoxApplication* engine, NoxGameAsset* owner, std::vector<BrEditorLinks::Link>& links)
{
    auto* trigger = dynamic_cast<BrEnemyTrigger*>(owner);
    if (trigger != nullptr)
        for (unsigned int i = 0; i < trigger->GetEnemyCount(); ++i)
        {
            // The trigger stores identifiers, so a target may be gone or of another class by now.
            // Such an entry is not drawn, but it stays in the trigger.
            NoxGameAsset* target = Find(engine, trigger->GetEnemy(i));
            if (target != nullptr && Is<BrEnemy>(target))
                links.push_back({target, trigger->GetZoneColour(), true});
        }
    BrLinkTable::Holder const* row = SetPieceRow(owner);
    if (row == nullptr)
        return;
    for (BrLinkTable::Link const& link : row->m_Links)
    {
        // A built trigger's enemies were added above in the zone's colour and would be drawn
        // twice. For a kept trigger the pointer is null, so its enemies come from the row like the
        // other links.
        if (trigger != nullptr && std::string(link.m_Name) == BrNames::SCENE_ENEMIES)
            continue;
        for (int const id : SetPieceSlot(owner, *row, link).IDs())
        {
            // An identifier with no live object, or one of a kind the link may not name, is left
            // out of the drawing only; the stored link is unchanged.
            NoxGameAsset* target = Find(engine, id);
            if (target != nullptr && BrLinkTable::MayName(link, target))
                links.push_back({target, link.m_Color, link.m_TipAtOwner});
        }
    }
}

// The getter turns an index below count into an identifier. Targets that are missing, being
// deleted or refused by the test are skipped, so fewer than count links may be added.
template <class TGet>
void AddIDLinks(NoxApplication* engine, unsigned int count, TGet const& get, Test test, NoxColor const& color,
                bool tipAtOwner, std::vector<BrEditorLinks::Link>& links)
{
    for (unsigned int i = 0; i < count; ++i)
    {
        NoxGameAsset* target = Find(engine, get(i));
        if (target != nullptr && test(target))
            links.push_back({target, color, tipAtOwner});
    }
}

// The enemy becomes, or stops being, the trigger's link that is made from the enemy's side (the Yuppie of
// a resurrection), or else enters or leaves the trigger's enemy list, out of any link kept apart from it.
char const* ToggleEnemyWithTrigger(NoxApplication* engine, BrEnemy* enemy, BrGameAsset* trigger)
{
    BrLinkTable::Holder const* row = SetPieceRow(trigger);
    BrLinkTable::Link const* list =
        row != nullptr ? BrLinkTable::FindLink(*row, BrNames::SCENE_ENEMIES) : nullptr;
    // Without an enemy list on the trigger nothing is toggled, not even the links made from the
    // enemy's side.
    if (list == nullptr || !SetPieceSlot(trigger, *row, *list).Exists())
        return nullptr;
    // These links are tried before the enemy list: an enemy that fits one is toggled there and the
    // function returns, leaving the list and the enemy's in-play flags as they were.
    for (BrLinkTable::Link const& link : row->m_Links)
        if (link.m_ToolOp == BrLinkTable::ToolOp::FROM_LINKED && BrLinkTable::ToolMayName(link, enemy))
        {
            SetPieceSlot(trigger, *row, link).Toggle(enemy);
            return link.m_ToolRow;
        }
    // An enemy the list may not name (a Yuppie in a ZEV's backup) is not linked.
    if (!BrLinkTable::ToolMayName(*list, enemy))
        return nullptr;
    int const id = enemy->GetID();
    for (BrLinkTable::Link const& link : row->m_Links)
        if (link.m_ToolApartFrom != nullptr && std::string(link.m_ToolApartFrom) == list->m_Name)
        {
            // Toggle serves as a removal here, since Holds has just shown that the enemy is in the
            // link.
            SetPieceSlot apart(trigger, *row, link);
            if (apart.Holds(id))
                apart.Toggle(enemy);
        }
    SetPieceSlot enemies(trigger, *row, *list);
    // Read before the toggle, because the steps on both sides of it depend on the earlier state.
    bool const held = enemies.Holds(id);
    if (!held)
        SetInPlay(enemy, false);
    enemies.Toggle(enemy);
    // The list must have dropped the enemy by now, and another trigger may still hold it. An enemy
    // listed by two triggers stays out of play when the first lets go and returns when the second
    // does.
    if (held && !HeldByOtherTrigger(engine, id, trigger))
        SetInPlay(enemy, true);
    return "2b";
}

char const* ToggleWeapon(NoxApplication* engine, BrWeapon* weapon, BrEnemy* carrier)
{
    int const id = weapon->GetID();
    // Clicking the present carrier again takes the weapon away and puts it back into play in the
    // level.
    if (carrier->GetWeaponID() == id)
    {
        carrier->SetWeaponID(0);
        SetInPlay(weapon, true);
        return "3";
    }
    NoxGameAssetManager* objects = engine->GetGameAssetManager();
    // The weapon is first taken from whichever characters hold it, so that it ends with one
    // carrier. The search covers the manager's objects, not only the children of the world root.
    for (unsigned int i = 0; i < objects->GetGameAssetCount(); ++i)
        if (auto* character = dynamic_cast<BrCharacter*>(objects->GetGameAsset(i)))
            if (character->GetWeaponID() == id)
                character->SetWeaponID(0);
    carrier->SetWeaponID(id);
    SetInPlay(weapon, false);
    return "3";
}

// The link the tool is about to make is refused, as a scene load refuses it: its owner, an object its
// other link names where they must differ, or a chain that would not end or pair up.
void RefuseFault(NoxApplication* engine, BrGameAsset* holder, BrLinkTable::Holder const& row,
                 BrLinkTable::Link const& link, BrGameAsset* clicked)
{
    // Stays empty while the checks pass. The first failing check writes the text and the later
    // ones are then skipped.
    std::string fault;
    int const owner = holder->GetID();
    int const id = clicked->GetID();
    auto* app = dynamic_cast<BrApplication*>(engine);
    BrScene* scene = app != nullptr ? app->GetScene() : nullptr;
    // Objects are named as the designer finds them: element, type and the scene file's level ID.
    auto name = [scene, engine](int at)
    {
        // Without a scene the name falls back to the bare identifier, such as "ID 12".
        NoxGameAsset const* object = Find(engine, at);
        return scene != nullptr ? scene->DescribeObject(object) : "ID " + std::to_string(at);
    };
    if (id == owner && !link.m_MayNameOwner)
        fault = "would name its own owner";
    // The clicked object is compared with what the other link of the same holder holds now.
    if (fault.empty() && link.m_NotSameAs != nullptr)
        for (BrLinkTable::Link const& other : row.m_Links)
            if (other.m_Name == std::string(link.m_NotSameAs) && SetPieceSlot(holder, row, other).Holds(id))
                fault = "would name " + name(id) + ", which its '" + other.m_Name + "' names";
    if (fault.empty())
        fault = BrLinkTable::ChainFault(
            link, owner, id,
            [&](int at) -> std::vector<int>
            {
                // The walk must see the link as if it were already made, so the owner answers with
                // the clicked object and not with what it stores. If 5 is to name 6 while 6 names
                // 5, the steps read 5, 6, 5.
                if (at == owner)
                    return {id};
                NoxGameAsset* object = Find(engine, at);
                if (object == nullptr || SetPieceRow(object) != &row)
                    return {};
                // A cleared link is reported as 0, while an object of another row gives an empty
                // list. This lets ChainFault tell an unset link from an object that has no such
                // link.
                std::vector<int> ids = SetPieceSlot(object, row, link).IDs();
                return ids.empty() ? std::vector<int>{0} : ids;
            },
            name);
    if (fault.empty())
        return;
    std::string const file = scene != nullptr ? scene->GetName().ToUTF8() + ".xml" : std::string("?");
    throw NoxException("The link tool refuses to link the '" + std::string(link.m_Name) + "' of " +
                           name(owner) + " to " + name(id) + ": " + fault + " (file \"" + file + "\")",
                       __FILE__, __LINE__);
}

char const* ToggleSetPiece(NoxApplication* engine, BrGameAsset* holder, BrGameAsset* clicked)
{
    BrLinkTable::Holder const* row = SetPieceRow(holder);
    if (row == nullptr || clicked == nullptr)
        return nullptr;
    // Only the first link that may name the clicked object is toggled; later ones that would also
    // accept it are not reached.
    for (BrLinkTable::Link const* link : ToolLinks(*row))
    {
        if (!BrLinkTable::ToolMayName(*link, clicked))
            continue;
        SetPieceSlot slot(holder, *row, *link);
        // Only making a link is checked, not taking one out. The exception leaves before the lists
        // below are touched, so a refused link changes nothing.
        if (!slot.Holds(clicked->GetID()))
            RefuseFault(engine, holder, *row, *link, clicked);
        // The object leaves the list kept apart from the link (a ZEV backup's enemies, for its ZEV).
        if (link->m_ToolApartFrom != nullptr)
            if (BrLinkTable::Link const* apart = BrLinkTable::FindLink(*row, link->m_ToolApartFrom))
                SetPieceSlot(holder, *row, *apart).TakeOut(clicked);
        if (link->m_ToolOp == BrLinkTable::ToolOp::TOGGLE_KEEP_TWO)
            slot.ToggleKeepingLast(clicked, BrScriptTrigger0602Sniper::LIMIT_COUNT);
        else
            slot.Toggle(clicked);
        return link->m_ToolRow;
    }
    return nullptr;
}
} // namespace

// Returns the shaft first and then the two strokes of the head, which start at the tip and run
// back at 45 degrees to either side of the shaft.
std::array<BrEditorLinks::Stroke, 3> BrEditorLinks::Arrow(NoxVector3D const& owner, NoxVector3D const& linked,
                                                          bool tipAtOwner)
{
    constexpr float kHeadAngle = 45.0f; // degrees
    NoxVector3D const tip = tipAtOwner ? owner : linked;
    NoxVector3D direction = (tipAtOwner ? linked : owner) - tip;
    // When both ends are at the same point there is no direction to normalise. It stays zero, and
    // the head strokes have no length.
    if (direction.GetX() != 0.0f || direction.GetY() != 0.0f || direction.GetZ() != 0.0f)
        direction.Normalize();
    NoxMatrix turn = NoxMatrix::CreateIdentity(4);
    turn.Rotate(kHeadAngle);
    direction.Transform(turn, false);
    Stroke const first{tip, tip + direction * HEAD_LENGTH};
    // The turns add up: -90 degrees from the first stroke's direction.
    turn.Rotate(-3.0f * kHeadAngle);
    // The direction was already turned by +45, and the matrix now holds 45 - 135 = -90. The result
    // is -45, the mirror image of the first stroke.
    direction.Transform(turn, false);
    return {Stroke{owner, linked}, first, Stroke{tip, tip + direction * HEAD_LENGTH}};
}

std::vector<BrEditorLinks::Link> BrEditorLinks::GetLinks(NoxApplication* engine, NoxGameAsset* owner)
{
    std::vector<Link> links;
    if (owner == nullptr)
        return links;
    // Called for each owner, whatever its class; an object that is neither an enemy trigger nor a
    // set piece adds nothing here and goes on to the class tests.
    AddTriggerLinks(engine, owner, links);
    if (auto* enemy = dynamic_cast<BrEnemy*>(owner))
        AddIDLinks(
            engine, enemy->GetSpawnOnKOCount(), [enemy](unsigned int i) { return enemy->GetSpawnOnKO(i); },
            Is<BrEnemy>, NoxColor(1.0f, 0.0f, 0.5f, 0.5f), true, links);
    else if (auto* weapon = dynamic_cast<BrWeapon*>(owner))
    {
        // The link is stored on the character, so the weapon's carriers have to be searched for by
        // identifier.
        NoxGameAssetManager* objects = engine->GetGameAssetManager();
        for (unsigned int i = 0; i < objects->GetGameAssetCount(); ++i)
        {
            auto* character = dynamic_cast<BrCharacter*>(objects->GetGameAsset(i));
            // These objects do not come through Find, so those marked for deletion must be skipped
            // here.
            if (character != nullptr && !character->GetToDelete() &&
                character->GetWeaponID() == weapon->GetID())
                links.push_back({character, NoxColor(0.75f, 0.5f, 0.2f, 0.5f), false});
        }
    }
    else if (auto* blocker = dynamic_cast<BrScrollBlocker*>(owner))
        AddIDLinks(
            engine, blocker->GetEnemyCount(), [blocker](unsigned int i) { return blocker->GetEnemy(i); },
            Is<BrEnemy>, NoxColor(0, 255, 0, 100), false, links);
    else if (auto* obstacle = dynamic_cast<BrObstacle*>(owner))
        AddIDLinks(
            engine, obstacle->GetSpawnOnKOCount(),
            [obstacle](unsigned int i) { return obstacle->GetSpawnOnKO(i); }, Is<BrPowerUp>,
            NoxColor(55, 12, 15, 100), false, links);
    else if (auto* light = dynamic_cast<BrSpotLight*>(owner))
    {
        // The light hands out pointers instead of identifiers, so no lookup is needed, only a null
        // test.
        for (unsigned int i = 0; i < light->GetWayPointCount(); ++i)
            if (BrWayPoint* wayPoint = light->GetWayPoint(i))
                links.push_back({wayPoint, NoxColor(50, 10, 200, 100), false});
        for (unsigned int i = 0; i < light->GetEnemyCount(); ++i)
            if (BrEnemy* enemy = light->GetEnemy(i))
                links.push_back({enemy, NoxColor(50, 200, 50, 100), false});
    }
    return links;
}

bool BrEditorLinks::IsLinkHolder(NoxGameAsset const* asset)
{
    if (Is<BrEnemy>(asset) || Is<BrWeapon>(asset) || Is<BrScrollBlocker>(asset) || Is<BrObstacle>(asset) ||
        Is<BrSpotLight>(asset))
        return true;
    // A set piece counts as a holder only if the tool can toggle a link with it selected. Having
    // only links made from the enemy's side is not enough.
    BrLinkTable::Holder const* row = SetPieceRow(asset);
    return row != nullptr && !ToolLinks(*row).empty();
}

NoxUnicode BrEditorLinks::DescribeHolders(NoxApplication* engine, NoxGameAsset const* linked)
{
    if (linked == nullptr)
        return NoxUnicode("Select the object that holds the link, press L, then click what it links to");
    NoxUnicode name;
    // A set piece goes by its type text, which may differ from the asset's own type; other objects
    // use the latter.
    if (!SetPieceType(linked, name))
        name = linked->GetType();
    // The kinds the link tool toggles a link from, with this object clicked.
    std::vector<NoxUnicode> holders;
    // Several tests and rows can give the same name, so repeats are dropped and the order of first
    // mention is kept.
    auto add = [&holders](NoxUnicode const& holder)
    {
        for (NoxUnicode const& known : holders)
            if (known == holder)
                return;
        holders.push_back(holder);
    };
    // These tests follow the branches of Toggle, seen from the clicked object. A kind of link
    // added there needs its line here too.
    if (Is<BrEnemy>(linked) || IsEnemyTrigger(linked))
        add(NoxUnicode("an enemy"));
    if (Is<BrEnemy>(linked))
    {
        add(NoxUnicode("a weapon"));
        add(NoxUnicode("a scroll blocker"));
    }
    if (Is<BrPowerUp>(linked))
        add(NoxUnicode("a prop"));
    if (Is<BrWayPoint>(linked) || Is<BrEnemy>(linked))
        add(NoxUnicode("a spot light"));
    // A set piece is named only where the scene has one: most of them take any object.
    NoxGameAsset* world = engine != nullptr ? engine->GetWorldRoot() : nullptr;
    for (BrLinkTable::Holder const& row : BrLinkTable::All())
    {
        bool takes = false;
        for (BrLinkTable::Link const* link : ToolLinks(row))
            takes = takes || BrLinkTable::ToolMayName(*link, linked);
        // The object itself is passed over because Toggle refuses to link an object to itself.
        // With no engine or no world, no set pieces are named.
        for (unsigned int i = 0; takes && world != nullptr && i < world->GetChildCount(); ++i)
            if (world->GetChild(i) != linked && SetPieceRow(world->GetChild(i)) == &row)
            {
                add(NoxUnicode(row.m_Type));
                break;
            }
    }
    if (holders.empty())
        return name + NoxUnicode(" holds no links, and nothing links to it");
    NoxUnicode list;
    for (std::size_t i = 0; i < holders.size(); ++i)
        list += (i == 0 ? NoxUnicode() : NoxUnicode(", ")) + holders[i];
    return name + NoxUnicode(" holds no links; it is linked from ") + list +
           NoxUnicode(": select that, press L, click this");
}

NoxUnicode BrEditorLinks::DescribeTargets(NoxGameAsset const* holder)
{
    // The kinds must agree with what Toggle accepts for the same holder. A set piece with two
    // links gives two kinds joined by " or ", each followed by the link's name.
    std::string kinds;
    if (Is<BrEnemy>(holder))
        kinds = "an enemy or an enemy trigger";
    else if (Is<BrWeapon>(holder) || Is<BrScrollBlocker>(holder))
        kinds = "an enemy";
    else if (Is<BrObstacle>(holder))
        kinds = "a power-up";
    else if (Is<BrSpotLight>(holder))
        kinds = "a way point or an enemy";
    else if (BrLinkTable::Holder const* row = SetPieceRow(holder))
        for (BrLinkTable::Link const* link : ToolLinks(*row))
            kinds += (kinds.empty() ? "" : " or ") + BrLinkTable::DescribeKinds(*link) + " (its '" +
                     link->m_Name + "')";
    return NoxUnicode(kinds.empty() ? "nothing" : kinds.c_str());
}

// Returns the name of the tool row that was used, or null when the pair makes no link. Each class
// branch returns on its own, so only the remaining holders reach the set piece table.
char const* BrEditorLinks::Toggle(NoxApplication* engine, BrGameAsset* holder, BrGameAsset* clicked)
{
    if (holder == nullptr || clicked == nullptr || holder == clicked)
        return nullptr;
    if (auto* enemy = dynamic_cast<BrEnemy*>(holder))
    {
        if (auto* other = dynamic_cast<BrEnemy*>(clicked))
        {
            // The selected enemy goes into the clicked enemy's list, not the other way round.
            int const id = enemy->GetID();
            if (other->IsSpawnOnKO(id))
                other->RemoveSpawnOnKO(id);
            else
                other->AddSpawnOnKO(id);
            return "1";
        }
        if (IsEnemyTrigger(clicked))
            return ToggleEnemyWithTrigger(engine, enemy, clicked);
        return nullptr;
    }
    if (auto* weapon = dynamic_cast<BrWeapon*>(holder))
    {
        auto* carrier = dynamic_cast<BrEnemy*>(clicked);
        return carrier != nullptr ? ToggleWeapon(engine, weapon, carrier) : nullptr;
    }
    if (auto* blocker = dynamic_cast<BrScrollBlocker*>(holder))
    {
        if (!Is<BrEnemy>(clicked))
            return nullptr;
        int const id = clicked->GetID();
        if (blocker->IsEnemy(id))
            blocker->RemoveEnemy(id);
        else
            blocker->AddEnemy(id);
        return "4";
    }
    if (auto* obstacle = dynamic_cast<BrObstacle*>(holder))
    {
        if (!Is<BrPowerUp>(clicked))
            return nullptr;
        obstacle->AddSpawnOnKO(clicked->GetID());
        return "6";
    }
    if (auto* light = dynamic_cast<BrSpotLight*>(holder))
    {
        if (auto* wayPoint = dynamic_cast<BrWayPoint*>(clicked))
        {
            if (light->IsWayPoint(wayPoint))
                light->RemoveWayPoint(wayPoint);
            else
                light->AddWayPoint(wayPoint);
            return "9a";
        }
        if (auto* enemy = dynamic_cast<BrEnemy*>(clicked))
        {
            if (light->IsEnemy(enemy))
                light->RemoveEnemy(enemy);
            else
                light->AddEnemy(enemy);
            return "9b";
        }
        return nullptr;
    }
    return ToggleSetPiece(engine, holder, clicked);
}

// The object must still be alive, since its identifier and the weapon it carries are read. It is
// not deleted here.
void BrEditorLinks::ForgetEverywhere(NoxApplication* engine, BrGameAsset* gone)
{
    if (gone == nullptr)
        return;
    int const id = gone->GetID();
    // A carried weapon lies in the level again once its carrier goes.
    if (auto* carrier = dynamic_cast<BrCharacter*>(gone))
    {
        // The weapon has to be found before the carrier's identifier for it is cleared below.
        if (auto* weapon = dynamic_cast<BrWeapon*>(Find(engine, carrier->GetWeaponID())))
            SetInPlay(weapon, true);
        carrier->SetWeaponID(0);
    }
    NoxGameAsset* world = engine->GetWorldRoot();
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        NoxGameAsset* child = world->GetChild(i);
        if (child == gone)
            continue;
        if (auto* kept = dynamic_cast<BrSceneKeptElement*>(child))
        {
            if (NoxXMLElement* element = kept->GetElement())
            {
                // Matches are gathered first and changed after the walk, since deleting entries
                // during ForEachLink would alter the lists it is going through.
                std::vector<NoxXMLElement*> links;
                BrLinkTable::ForEachLink(*element,
                                          [id, &links](NoxXMLElement& link)
                                          {
                                              if (link.GetContent().CastToInt() == id)
                                                  links.push_back(&link);
                                          });
                // A single link is set to 0 and not removed because slots are found by position:
                // taking out a direct child would shift the slots after it.
                for (NoxXMLElement* link : links)
                {
                    // A list's entry goes; a single link is cleared.
                    if (link->GetParent() != element && link->GetParent() != nullptr)
                    {
                        link->GetParent()->RemoveChild(link);
                        delete link;
                    }
                    else
                        link->SetContent(NoxUnicode(0));
                }
            }
            // A kept element has its links in XML only, so the class tests below are not needed
            // for it.
            continue;
        }
        auto* object = dynamic_cast<BrGameAsset*>(child);
        if (object == nullptr)
            continue;
        object->ForgetGameAsset(gone);
        if (auto* enemy = dynamic_cast<BrEnemy*>(object))
            enemy->RemoveSpawnOnKO(id);
        if (auto* character = dynamic_cast<BrCharacter*>(object))
            if (character->GetWeaponID() == id)
                character->SetWeaponID(0);
        // Repeats until the identifier is no longer listed, which also covers one listed more than
        // once.
        if (auto* blocker = dynamic_cast<BrScrollBlocker*>(object))
            while (blocker->IsEnemy(id))
                blocker->RemoveEnemy(id);
        if (auto* obstacle = dynamic_cast<BrObstacle*>(object))
            obstacle->RemoveSpawnOnKO(id);
    }
}
