/*
 * Reads the XML lists of power-ups and weapons, where each entry holds a Type followed by a
 * CollisionZone of XPos and YPos pairs. A Format supplies the file and element names, so the same
 * code serves both lists. FindEntry looks up one type and fills a zone with its points, while
 * CheckDocument walks the whole file and stores nothing. Both go through CheckRoot, EntryType and
 * ReadZone, and bad content ends in an exception whose text names the file, the entry if known,
 * and what was found.
 */
#include "BrItemCatalogue.h"

#include "BrCollisionZone.h"
#include "BrDataElement.h"
#include "BrDataNumber.h"
#include "BrDataRange.h"
#include "BrGameAssetFileException.h"
#include "BrNames.h"
#include "NoxArrayException.h"
#include "NoxVector2D.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <string>
#include <unordered_map>
#include <vector>

// In order: the file to load, the name shown in messages, the root element and the element of one
// entry.
BrItemCatalogue::Format const BrItemCatalogue::POWER_UPS = {BrNames::Items::POWER_UPS_FILE, "PowerUps.xml",
                                                            "PowerUps", "PowerUp"};
BrItemCatalogue::Format const BrItemCatalogue::WEAPONS = {BrNames::Items::WEAPONS_FILE, "Weapons.xml", "Weapons",
                                                          "Weapon"};

namespace
{
// "<text> (<detail> in the entry '<type>', file "<file>")".
std::string InEntry(std::string const& text, std::string const& detail, BrItemCatalogue::Format const& format,
                    NoxUnicode const& entryType)
{
    std::string where = " (" + detail;
    // Left out when the type has no text, as for faults in the root or in an entry whose type has
    // not been read yet.
    if (entryType.Length() > 0)
        where += " in the entry '" + entryType.ToUTF8() + "'";
    return text + where + ", file \"" + format.m_FileName + "\")";
}

// "Invalid node found in <file>, should be '<name>'" (or "Invalid node in" for the points), then where.
[[noreturn]] void FailItem(char const* lead, BrItemCatalogue::Format const& format, char const* expected,
                           NoxXMLElement const* found, NoxUnicode const& entryType, char const* file, int line)
{
    // An entry that starts with 'Foo' gives "Invalid node found in PowerUps.xml, should be 'Type'
    // (found 'Foo', file ...)".
    std::string const text = std::string(lead) + format.m_ShownName + ", should be '" + expected + "'";
    std::string const detail = found != nullptr ? "found '" + found->GetName().ToUTF8() + "'" : "no element";
    throw BrGameAssetFileException(InEntry(text, detail, format, entryType), file, line);
}

// A point of the polygon: a number within the world (NaN, infinity, no text or text that is no number are
// refused).
float ReadCoordinate(NoxXMLElement const* element, BrItemCatalogue::Format const& format,
                     NoxUnicode const& entryType)
{
    double value = 0.0;
    if (!BrDataRange::COORDINATE.Read(element->GetContent(), value))
        throw BrGameAssetFileException(
            InEntry(std::string("Invalid value in ") + format.m_ShownName + ", " +
                        BrDataRange::COORDINATE.Demand("'" + element->GetName().ToUTF8() + "'"),
                    "found " + BrDataNumber::Found(element->GetContent()), format, entryType),
            __FILE__, __LINE__);
    // Narrowed only after the range check has passed on the double.
    return static_cast<float>(value);
}

constexpr char const* kFound = "Invalid node found in ";
constexpr char const* kPoint = "Invalid node in ";

void CheckRoot(NoxXMLElement const* root, BrItemCatalogue::Format const& format)
{
    // The null test comes first and guards the name test; FailItem then reports "no element".
    if (root == nullptr || root->GetName() != format.m_RootName)
        FailItem(kFound, format, format.m_RootName, root, NoxUnicode(), __FILE__, __LINE__);
}

// The entry's Type element, once the entry is known to be one.
NoxXMLElement const* EntryType(NoxXMLElement const* entry, BrItemCatalogue::Format const& format)
{
    // Tested before the children are touched, so a foreign element is reported by its own name and
    // not by what it contains.
    if (entry->GetName() != format.m_EntryName)
        FailItem(kFound, format, format.m_EntryName, entry, NoxUnicode(), __FILE__, __LINE__);
    NoxXMLElement const* type = BrDataElement::GetChild(entry, 0, format.m_FileName);
    if (type->GetName() != "Type")
        FailItem(kFound, format, "Type", type, NoxUnicode(), __FILE__, __LINE__);
    return type;
}
} // namespace

NoxXMLFile* BrItemCatalogue::GetDocument(NoxFileManager* files, Format const& format)
{
    return BrDataElement::GetDocument(files, format.m_FileName);
}

// The first entry of the type wins and ends the search. Entries before it are checked for their
// name and Type only, and later ones not at all; the full check is CheckDocument's work. False
// means that no entry has the type, and the zone is then left as it was.
bool BrItemCatalogue::FindEntry(NoxXMLElement const* root, NoxUnicode const& type, Format const& format,
                                BrCollisionZone* zone)
{
    CheckRoot(root, format);
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* entry = root->GetChild(i);
        if (EntryType(entry, format)->GetContent() == type)
        {
            ReadZone(entry, format, zone);
            return true;
        }
    }
    return false;
}

void BrItemCatalogue::CheckDocument(NoxXMLElement const* root, Format const& format)
{
    CheckRoot(root, format);
    // A type is looked up by its first entry: a second one would never be read.
    std::unordered_map<std::string, unsigned int> typed; // -> the entry that has it first, from 1
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* entry = root->GetChild(i);
        NoxUnicode const& type = EntryType(entry, format)->GetContent();
        // emplace leaves an existing key alone, so on a repeat first.first still points at the
        // earlier entry. With the same type in entries 2 and 5, i is 4, the insert of 5 fails and
        // the message gets 5 and 2.
        auto const first = typed.emplace(type.ToUTF8(), i + 1);
        if (!first.second)
            throw BrGameAssetFileException(
                InEntry(BrDataElement::NamedTwice(format.m_ShownName, format.m_EntryName, i + 1,
                                                  first.first->first, first.first->second),
                        "found 'Type'", format, type),
                __FILE__, __LINE__);
        // A null zone means check only: the points are read and tested but handed to nobody.
        ReadZone(entry, format, nullptr);
    }
}

// Expects an entry that EntryType has already accepted, since child 0 is read here without a test.
// Points go into the zone as they are read, so after an exception it may already hold some of
// them.
void BrItemCatalogue::ReadZone(NoxXMLElement const* entry, Format const& format, BrCollisionZone* zone)
{
    NoxUnicode const& type = entry->GetChild(0)->GetContent();
    if (entry->GetChildCount() < 2)
        throw NoxArrayException(
            InEntry("The index at which you are trying to access an element is out of bounds",
                    "no 'CollisionZone' after the 'Type'", format, type),
            __FILE__, __LINE__);
    NoxXMLElement const* points = entry->GetChild(1);
    if (points->GetName() != "CollisionZone")
        FailItem(kFound, format, "CollisionZone", points, type, __FILE__, __LINE__);
    // Pairs while two children remain; a lone last child is ignored.
    std::vector<NoxVector2D> read;
    // Written as k + 1 < count because the count is unsigned: count - 1 would wrap round for an
    // empty zone. Five children give the pairs at 0 and 2.
    for (unsigned int k = 0; k + 1 < points->GetChildCount(); k += 2)
    {
        NoxXMLElement const* x = points->GetChild(k);
        NoxXMLElement const* y = points->GetChild(k + 1);
        if (x->GetName() != "XPos")
            FailItem(kPoint, format, "XPos", x, type, __FILE__, __LINE__);
        if (y->GetName() != "YPos")
            FailItem(kPoint, format, "YPos", y, type, __FILE__, __LINE__);
        // C++ does not fix which argument is read first, so with two bad coordinates either may be
        // the one reported.
        NoxVector2D const point(ReadCoordinate(x, format, type), ReadCoordinate(y, format, type));
        read.push_back(point);
        if (zone != nullptr)
            zone->AddPoint(point, true);
    }
    // Fewer points enclose no ground: the item could never be reached or picked up.
    if (read.size() < BrCollisionZone::MIN_POINTS)
        throw BrGameAssetFileException(InEntry(std::string("Invalid node found in ") + format.m_ShownName +
                                                   ", a 'CollisionZone' needs at least " +
                                                   std::to_string(BrCollisionZone::MIN_POINTS) + " points",
                                               "found " + std::to_string(read.size()), format, type),
                                       __FILE__, __LINE__);
    // Needs the complete polygon, hence the separate list, which is filled even when there is no
    // zone to fill. An empty text means that no fault was found.
    std::string const fault = BrCollisionZone::FindShapeFault(read, "'CollisionZone'");
    if (!fault.empty())
        throw BrGameAssetFileException(InEntry(std::string(kPoint) + format.m_ShownName + ", " + fault,
                                               "found 'CollisionZone'", format, type),
                                       __FILE__, __LINE__);
}
