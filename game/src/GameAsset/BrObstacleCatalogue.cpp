#include "BrObstacleCatalogue.h"

#include "BrCollisionZone.h"
#include "BrDataElement.h"
#include "BrDataNumber.h"
#include "BrGameAssetFileException.h"
#include "BrNames.h"
#include "NoxFile.h"
#include "NoxFileException.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <string>
#include <unordered_map>

namespace
{
char const* const kAnimationsFile = "Animations.xml";

// The end of a message: where the fault was met.
std::string FoundIn(NoxXMLElement const* element, NoxUnicode const& entryName)
{
    std::string text = " (found '" + element->GetName().ToUTF8() + "'";
    if (entryName.Length() > 0)
        text += " in the entry '" + entryName.ToUTF8() + "'";
    return text + ", file \"" + BrNames::OBSTACLES_FILE + "\")";
}

[[noreturn]] void Fail(char const* message, NoxXMLElement const* element, NoxUnicode const& entryName,
                       char const* file, int line)
{
    throw BrGameAssetFileException(message + FoundIn(element, entryName), file, line);
}

// The number of the element within its range, or the error naming the entry.
double ReadNumber(NoxXMLElement const* element, NoxUnicode const& entryName, BrDataRange const& range)
{
    double value = 0.0;
    if (!range.Read(element->GetContent(), value))
        throw BrGameAssetFileException(
            "Invalid value in Obstacles.xml, " + range.Demand("'" + element->GetName().ToUTF8() + "'") +
                ", found " + BrDataNumber::Found(element->GetContent()) + FoundIn(element, entryName),
            __FILE__, __LINE__);
    return value;
}

void CheckZoneSize(NoxXMLElement const* zone, NoxUnicode const& entryName,
                   std::vector<NoxVector2D> const& points)
{
    if (!points.empty() && points.size() < BrCollisionZone::MIN_POINTS)
        Fail(("Invalid node in Obstacles.xml, a 'CollisionZone' that has points needs at least " +
              std::to_string(BrCollisionZone::MIN_POINTS) + ", found " + std::to_string(points.size()))
                 .c_str(),
             zone, entryName, __FILE__, __LINE__);
    std::string const fault = BrCollisionZone::FindShapeFault(points, "'CollisionZone'");
    if (!fault.empty())
        Fail(("Invalid node in Obstacles.xml, " + fault).c_str(), zone, entryName, __FILE__, __LINE__);
}
} // namespace

BrObstacleCatalogue::Entry::Entry()
    : m_HitPoints(10.0f), m_IsJumpable(false), m_ScoreValue(0), m_GroundOffset(0.0f), m_HasCollisionZone(false)
{
}

NoxXMLFile* BrObstacleCatalogue::GetDocument(NoxFileManager* files)
{
    return BrDataElement::GetDocument(files, BrNames::OBSTACLES_FILE);
}

namespace
{
void CheckObstaclesRoot(NoxXMLElement const* root)
{
    if (root == nullptr || root->GetName() != "Obstacles")
        throw BrGameAssetFileException(
            std::string("Invalid node found in Obstacles.xml, should be 'Obstacles'") +
                (root ? FoundIn(root, NoxUnicode()) : BrDataElement::InFile(BrNames::OBSTACLES_FILE)),
            __FILE__, __LINE__);
}

// The entry's Name element, once the entry is known to be one.
NoxXMLElement const* ObstacleEntryName(NoxXMLElement const* obstacle)
{
    if (obstacle->GetName() != "Obstacle")
        Fail("Invalid node found in Obstacles.xml, should be 'Obstacle'", obstacle, NoxUnicode(), __FILE__, __LINE__);
    NoxXMLElement const* name = BrDataElement::GetChild(obstacle, 0, BrNames::OBSTACLES_FILE);
    if (name->GetName() != "Name")
        Fail("Invalid node found in Obstacles.xml, should be 'Name'", name, NoxUnicode(), __FILE__, __LINE__);
    return name;
}
} // namespace

bool BrObstacleCatalogue::FindEntry(NoxXMLElement const* root, NoxUnicode const& type, Entry& entry)
{
    CheckObstaclesRoot(root);
    unsigned int const count = root->GetChildCount();
    for (unsigned int i = 0; i < count; ++i)
    {
        NoxXMLElement const* obstacle = root->GetChild(i);
        if (ObstacleEntryName(obstacle)->GetContent() == type)
        {
            ReadEntry(obstacle, entry);
            return true;
        }
    }
    return false;
}

void BrObstacleCatalogue::CheckDocument(NoxXMLElement const* root)
{
    CheckObstaclesRoot(root);
    // A type is looked up by its first entry: a second one would be silently ignored.
    std::unordered_map<std::string, unsigned int> named;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* obstacle = root->GetChild(i);
        NoxXMLElement const* nameElement = ObstacleEntryName(obstacle);
        NoxUnicode const& name = nameElement->GetContent();
        auto const first = named.emplace(name.ToUTF8(), i + 1);
        if (!first.second)
            Fail(("Invalid entry in Obstacles.xml, the 'Obstacle' " + std::to_string(i + 1) +
                  " is named as the 'Obstacle' " + std::to_string(first.first->second) + " is")
                     .c_str(),
                 nameElement, name, __FILE__, __LINE__);
        Entry entry;
        ReadEntry(obstacle, entry);
        if (entry.m_Animations.empty())
            throw BrGameAssetFileException("Invalid obstacle in Obstacles.xml, the entry '" + name.ToUTF8() +
                                               "' lists no 'Animation' (file \"" + BrNames::OBSTACLES_FILE + "\")",
                                           __FILE__, __LINE__);
    }
}

namespace
{
NoxXMLElement* FindEntryElement(NoxXMLElement* root, NoxUnicode const& type)
{
    CheckObstaclesRoot(root);
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        if (ObstacleEntryName(root->GetChild(i))->GetContent() == type)
            return root->GetChild(i);
    return nullptr;
}

// The shared document, once it is known that the save can go where the next start reads it: a copy there
// that was not read (one put beside the archive by hand) is not replaced, and nothing is changed.
NoxXMLFile* DocumentToEdit(NoxFileManager* files)
{
    NoxXMLFile* document = BrObstacleCatalogue::GetDocument(files);
    document->CheckSaveReplacesWhatWasRead(NoxUnicode(BrNames::OBSTACLES_FILE));
    return document;
}

NoxXMLElement* AddElement(NoxXMLElement* parent, char const* name, NoxUnicode const& content)
{
    auto* child = new NoxXMLElement(NoxUnicode(name), content);
    parent->AddChild(child);
    return child;
}
} // namespace

bool BrObstacleCatalogue::WriteGroundOffset(NoxFileManager* files, NoxUnicode const& type, float offset)
{
    // What the next start would refuse is not written.
    if (!GROUND_OFFSET.Holds(offset))
        throw BrGameAssetFileException(
            "Invalid value for Obstacles.xml, " +
                GROUND_OFFSET.Demand("the 'GroundOffset' of '" + type.ToUTF8() + "'") + ", not " +
                NoxUnicode(offset).ToUTF8() + " (file \"" + BrNames::OBSTACLES_FILE + "\", not written)",
            __FILE__, __LINE__);
    NoxXMLFile* document = DocumentToEdit(files);
    NoxXMLElement* entry = FindEntryElement(document->GetXMLRoot(), type);
    if (entry == nullptr)
        return false;
    NoxXMLElement* groundOffset = nullptr;
    for (unsigned int i = 0; i < entry->GetChildCount() && groundOffset == nullptr; ++i)
        if (entry->GetChild(i)->GetName() == "GroundOffset")
            groundOffset = entry->GetChild(i);
    if (groundOffset == nullptr)
        groundOffset = AddElement(entry, "GroundOffset", NoxUnicode());
    // The number the prop got, never the typed text.
    groundOffset->SetContent(NoxUnicode(offset));
    SaveDocument(document);
    return true;
}

bool BrObstacleCatalogue::WriteCollisionZone(NoxFileManager* files, NoxUnicode const& type,
                                             std::vector<NoxVector2D> const& points)
{
    NoxXMLFile* document = DocumentToEdit(files);
    NoxXMLElement* entry = FindEntryElement(document->GetXMLRoot(), type);
    if (entry == nullptr)
        return false;
    // What the next start would refuse is not written.
    NoxXMLElement const written(NoxUnicode("CollisionZone"), NoxUnicode());
    CheckZoneSize(&written, type, points);
    NoxXMLElement* zone = nullptr;
    for (unsigned int i = 0; i < entry->GetChildCount() && zone == nullptr; ++i)
        if (entry->GetChild(i)->GetName() == "CollisionZone")
            zone = entry->GetChild(i);
    if (zone == nullptr)
        zone = AddElement(entry, "CollisionZone", NoxUnicode());
    zone->DeleteAllChildren();
    zone->SetContent(NoxUnicode());
    for (NoxVector2D const& point : points)
    {
        AddElement(zone, "XPos", NoxUnicode(point.GetX()));
        AddElement(zone, "YPos", NoxUnicode(point.GetY()));
    }
    SaveDocument(document);
    return true;
}

std::string BrObstacleCatalogue::RefuseNewEntry(NoxFileManager* files, NoxUnicode const& name)
{
    std::string const quoted = "\"" + name.ToUTF8() + "\"";
    NoxXMLElement const* animations = nullptr;
    try
    {
        animations = BrDataElement::GetDocument(files, kAnimationsFile)->GetXMLRoot();
    }
    catch (NoxFileException const&)
    {
        animations = nullptr;
    }
    for (unsigned int i = 0; animations != nullptr && i < animations->GetChildCount(); ++i)
    {
        NoxXMLElement const* entry = animations->GetChild(i);
        if (entry->GetChildCount() > 0 && entry->GetChild(0)->GetName() == "Name" &&
            entry->GetChild(0)->GetContent() == name)
            return std::string();
    }
    return quoted + " has no entry in " + BrNames::OBSTACLES_FILE +
           ", and a new entry must name an animation of " + kAnimationsFile +
           " (the data check refuses any other look)";
}

bool BrObstacleCatalogue::AddEntry(NoxFileManager* files, NoxUnicode const& name)
{
    NoxXMLFile* document = DocumentToEdit(files);
    NoxXMLElement* root = document->GetXMLRoot();
    if (FindEntryElement(root, name) != nullptr)
        return false;
    std::string const refused = RefuseNewEntry(files, name);
    if (!refused.empty())
        throw BrGameAssetFileException(refused, __FILE__, __LINE__);
    NoxXMLElement* entry = AddElement(root, "Obstacle", NoxUnicode());
    AddElement(entry, "Name", name);
    AddElement(entry, "CollisionZone", NoxUnicode());
    AddElement(AddElement(entry, "Animations", NoxUnicode()), "Animation", name);
    try
    {
        SaveDocument(document);
    }
    catch (...)
    {
        // The document stays as the file on disk is.
        root->RemoveChild(entry);
        entry->DeleteAllChildren();
        delete entry;
        throw;
    }
    return true;
}

void BrObstacleCatalogue::SaveDocument(NoxXMLFile* document)
{
    // What the edit did not change keeps its bytes: one changed value is one changed line.
    document->Save(NoxUnicode(BrNames::OBSTACLES_FILE), NoxFile::SAVE_KEEP_LAYOUT);
}

void BrObstacleCatalogue::ReadEntry(NoxXMLElement const* element, Entry& entry)
{
    NoxUnicode const& entryName = element->GetChild(0)->GetContent();
    unsigned int const count = element->GetChildCount();
    for (unsigned int i = 1; i < count; ++i)
    {
        NoxXMLElement const* child = element->GetChild(i);
        NoxUnicode const& name = child->GetName();
        // 0 is a prop broken from the start; a count past the int range or no number at all is a typing
        // error that would make the prop unbreakable or break it at once.
        if (name == "HitPoints")
            entry.m_HitPoints =
                static_cast<float>(ReadNumber(child, entryName, BrDataRange(0, 1000000, false)));
        else if (name == "Jumpable")
            entry.m_IsJumpable = ReadNumber(child, entryName, BrDataRange(0, 1, true)) != 0.0;
        else if (name == "ScoreValue")
            entry.m_ScoreValue =
                static_cast<int>(ReadNumber(child, entryName, BrDataRange(0, 10000000, true)));
        else if (name == "GroundOffset")
            entry.m_GroundOffset = static_cast<float>(ReadNumber(child, entryName, GROUND_OFFSET));
        else if (name == "CollisionZone")
        {
            entry.m_HasCollisionZone = true;
            // Pairs while two children remain; a lone last child is ignored.
            unsigned int const values = child->GetChildCount();
            for (unsigned int k = 0; k + 1 < values; k += 2)
            {
                NoxXMLElement const* x = child->GetChild(k);
                NoxXMLElement const* y = child->GetChild(k + 1);
                if (x->GetName() != "XPos")
                    Fail("Invalid node in Obstacles.xml, should be 'XPos'", x, entryName, __FILE__, __LINE__);
                if (y->GetName() != "YPos")
                    Fail("Invalid node in Obstacles.xml, should be 'YPos'", y, entryName, __FILE__, __LINE__);
                BrDataRange const& place = BrDataRange::COORDINATE;
                entry.m_ZonePoints.push_back(
                    NoxVector2D(static_cast<float>(ReadNumber(x, entryName, place)),
                                static_cast<float>(ReadNumber(y, entryName, place))));
            }
            // An empty zone is none (a new entry's); one or two points enclose no ground.
            CheckZoneSize(child, entryName, entry.m_ZonePoints);
        }
        else if (name == "Animations")
        {
            for (unsigned int k = 0; k < child->GetChildCount(); ++k)
            {
                NoxXMLElement const* animation = child->GetChild(k);
                if (animation->GetName() != "Animation")
                    Fail("Invalid node in Obstacles.xml, should be 'Animation'", animation, entryName, __FILE__,
                         __LINE__);
                entry.m_Animations.push_back(animation->GetContent());
            }
        }
        else if (name == "Sounds")
        {
            for (unsigned int k = 0; k < child->GetChildCount(); ++k)
            {
                NoxXMLElement const* sound = child->GetChild(k);
                if (sound->GetName() == "Hit")
                    entry.m_HitSound = sound->GetContent();
                else if (sound->GetName() == "Destroy")
                    entry.m_DestroySound = sound->GetContent();
                else
                    Fail("Error in obstacle xml file : Unexpected parameter node", sound, entryName, __FILE__,
                         __LINE__);
            }
        }
        else
            Fail("Error in obstacle xml file : Unexpected parameter node", child, entryName, __FILE__, __LINE__);
    }
}
