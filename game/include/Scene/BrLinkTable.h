#pragma once

#include "NoxColor.h"
#include "NoxUnicode.h"

#include <functional>
#include <string>
#include <vector>

class BrGameAsset;
class NoxGameAsset;
class NoxXMLElement;

// The links of every scene kind that holds some, described once: where each sits in the element, what it
// may name, and how the built object holds it. The scene reader checks layouts and targets from it, the
// trigger kinds write and connect their links through it, the trigger generator lays out new elements
// from it, the link pass and the editor visit the link children of kept elements through it, the editor's
// link tool draws, colours and toggles through it, and the data check refuses what it forbids.
namespace BrLinkTable
{
enum class Slot
{
    SINGLE,  // one identifier, 0 for none
    LIST,    // a list of entries, each an identifier
    ID_LIST, // a list the built object holds as identifiers (resolved by its kind, not connected)
};

// How following the link from object to object must end.
enum class Chain
{
    NONE,
    ENDS,  // a chain that must end: no object is met twice
    PAIRS, // the linked object links back, or to nothing
};

// Where the named objects must stand in the order the level is played.
enum class Order
{
    NONE,
    // The holder holds the heroes back, on the side its type names, until every named object is down: none
    // may be one that a set piece beyond it brings in (through a link that holds its objects out of play).
    BEFORE_HOLDER,
    // Pairs of holders lie apart along the street: between the two ends of one pair lies no end of another.
    PAIRS_APART,
};

// What the link tool does with a click on an object the link may name.
enum class ToolOp
{
    TOGGLE,          // the list's entry or the single link, on and off
    TOGGLE_KEEP_TWO, // a list that keeps its last two entries
    FROM_LINKED,     // the single link, toggled with the linked object selected and the holder clicked
    NONE,            // the link tool makes this link apart
};

// A kind a link may name: the element name, the type text when only one type is meant, and the class test
// of the built object (an object kept as read is known by its element).
struct Kind
{
    char const* m_Element;
    char const* m_Type; // null: any type of the element
    bool (*m_IsBuilt)(NoxGameAsset const* asset);
};

struct Link
{
    char const* m_Name; // the element name of the link child
    Slot m_Slot;
    char const* m_Entry;      // a list's entry name
    std::vector<Kind> m_Kinds; // empty: any object the scene builds
    std::vector<Kind> m_NotKinds;  // of those, the kinds the link may not name
    std::vector<Kind> m_ToolKinds; // what the link tool links with a click, when narrower than m_Kinds
    bool m_MayBeEmpty;
    bool m_MayNameOwner;
    bool m_KeepsRepeats; // an identifier list whose repeated entries count each
    char const* m_NotSameAs; // another link of the holder that may not name the same object, or null
    Chain m_Chain;
    Order m_Order;
    // The named objects stay out of play until the holder brings them in (a wave, an enemy trigger, a spot
    // light).
    bool m_HidesInPlay;
    // When the holder brings them in, where that may never happen wherever it stands, with why ("when it
    // catches a hero: the heroes may keep out of its light"); null when it brings them in where it stands.
    char const* m_BringsInOnlyWhen;
    // The link tool: its row name (rows of one holder are tried in the order of their names), its
    // operation, its colour and whether the arrow points at the holder.
    char const* m_ToolRow;
    ToolOp m_ToolOp;
    NoxColor m_Color;
    bool m_TipAtOwner;
    // A list of the holder the link tool keeps apart from this link: linking an object here takes it out
    // of that list, and listing it there clears this link. Null for none.
    char const* m_ToolApartFrom;
    // The built holder's getters and setters: the identifiers held in order (a gone object gives none),
    // a list's adder or a single link's setter (an object of another class is left out), and the remover
    // of every entry of the object or the clearer of a single link. Null where the kind holds it apart.
    std::vector<int> (*m_Get)(NoxGameAsset const* holder);
    void (*m_Add)(BrGameAsset* holder, BrGameAsset* linked);
    void (*m_Remove)(BrGameAsset* holder, BrGameAsset* linked);
    // A link the built holder keeps as identifiers, which the kind's first link step reads and resolves
    // (nothing connects it): the adder of one identifier as read, and the turning of every held identifier
    // into another in place. Null for a link held as objects.
    void (*m_AddID)(BrGameAsset* holder, int id);
    void (*m_MapIDs)(BrGameAsset* holder, std::function<int(int id)> const& map);
};

// A kind that holds links: its element, its type text (null for every type of the element), the position
// of its first link child, whether the element has exactly its links' children (the last ones may be left
// out when they are optional), and the class test of the built holder.
struct Holder
{
    char const* m_Element;
    char const* m_Type;
    unsigned int m_First;
    bool m_ExactLayout;
    unsigned int m_Optional; // trailing links an element may leave out
    std::vector<Link> m_Links;
    bool (*m_IsBuilt)(NoxGameAsset const* asset);
};

std::vector<Holder> const& All();
Holder const* Find(NoxUnicode const& element, NoxUnicode const& type);
// The holder of the element's own kind; null when it holds no links.
Holder const* Find(NoxXMLElement const& element);
// The table row of a built object; null for objects built as no holder of the table with accessors.
Holder const* FindBuilt(NoxGameAsset const* asset);
Link const* FindLink(Holder const& holder, char const* name);

// The child of the element that holds the link, by its position (a holder without an exact layout finds it
// by name among the children from the first link on); null when there is none.
NoxXMLElement* Child(NoxXMLElement const& element, Holder const& holder, size_t link);
// The identifiers the child names, in order (a single link's 0 included).
std::vector<int> IDs(NoxXMLElement const& child, Link const& link);
// The identifiers the built holder reads from the child: in order, each once unless the link keeps repeats.
std::vector<int> ReadIDs(NoxXMLElement const& child, Link const& link);
// The identifiers in order, each once where it first stands.
std::vector<int> WithoutRepeats(std::vector<int> ids);

// Calls the function with every element of the object element that holds one identifier of a link: single
// links and the entries of lists, as the element's row of the table places them. Links the element lacks
// are passed over.
void ForEachLink(NoxXMLElement& element, std::function<void(NoxXMLElement& link)> const& function);

// Whether the link may name the element, or the built object (a kept element by its own element).
bool MayName(Link const& link, NoxXMLElement const& target);
bool MayName(Link const& link, NoxGameAsset const* target);
// Whether a click on the object makes the link in the link tool.
bool ToolMayName(Link const& link, NoxGameAsset const* target);
// What is wrong with the owner's link naming the target where the link's chain must end or pair up, given
// the identifiers the same link of any object names ("next"); empty when nothing is. Identifiers are
// those of one file, or of one world; "name" words an identifier in the message (the number when null).
std::string ChainFault(Link const& link, int owner, int target,
                       std::function<std::vector<int>(int id)> const& next,
                       std::function<std::string(int id)> const& name = nullptr);
// The kinds the link may name, as messages give them ("'Trigger' 0402Portal or 'WayPoint'").
std::string DescribeKinds(Link const& link);
} // namespace BrLinkTable
