#include "BrScene.h"

#include "BrGameAsset.h"
#include "BrLevelException.h"
#include "BrLinkTable.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSceneKeptElement.h"
#include "BrWorld.h"
#include "CStdBuffer.h"
#include "NoxApplication.h"
#include "NoxGameAsset.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

void BrScene::SaveToXMLRoot(NoxXMLElement* root)
{
    // Without players (the editor can run without them) the start read from the file is kept.
    BrPlayer const* first = GetWorld().PlayerAt(0);
    NoxVector3D const start = first != nullptr ? first->GetPosition() : m_PlayerStart;
    NoxXMLElement* playerStart = AddChild(*root, BrNames::SCENE_PLAYER_START, NoxUnicode());
    AddChild(*playerStart, BrNames::SCENE_X_POS, NoxUnicode(start.GetX()));
    AddChild(*playerStart, BrNames::SCENE_Y_POS, NoxUnicode(start.GetY()));
    NoxXMLElement* limits = AddChild(*root, BrNames::SCENE_Y_LIMITS, NoxUnicode());
    AddChild(*limits, BrNames::SCENE_MIN, NoxUnicode(m_MinYPos));
    AddChild(*limits, BrNames::SCENE_MAX, NoxUnicode(m_MaxYPos));

    ClearLevelIDs();
    // The objects the file holds come in its order and keep their level IDs, whatever order drawing has
    // put the world in; those it does not hold yet follow in the order they were made, numbered on from the
    // file's highest level ID.
    m_LastLevelID = m_FileLastLevelID;
    NoxGameAsset* world = GetEngine()->GetWorldRoot();
    std::vector<std::pair<std::pair<bool, int>, NoxGameAsset*>> objects;
    objects.reserve(world->GetChildCount());
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        NoxGameAsset* asset = world->GetChild(i);
        if (asset == nullptr)
            continue;
        int const id = asset->GetID();
        bool const inFile = m_FileOrderByReal.Contains(id);
        objects.push_back({{!inFile, inFile ? m_FileOrderByReal.Find(id) : id}, asset});
    }
    std::stable_sort(objects.begin(), objects.end(),
                     [](auto const& a, auto const& b) { return a.first < b.first; });
    for (auto const& object : objects)
        WriteObject(root, object.second);
    SaveLinks(root);
}

int BrScene::LevelIDToWrite(NoxGameAsset const* asset)
{
    // A file that gave one number to two elements: the first keeps it, as the links read it.
    int const read = GetFileLevelID(asset->GetID());
    if (read > 0 && !m_RealByLevel.Contains(read))
        return read;
    if (m_LastLevelID == std::numeric_limits<int>::max())
        throw BrLevelException("Invalid level ID while saving scene, the file numbers an object " +
                                   std::to_string(m_LastLevelID) + " and no higher level ID is left for " +
                                   DescribeObject(asset) + Where(nullptr),
                               __FILE__, __LINE__);
    return ++m_LastLevelID;
}

void BrScene::KeepFileIDs()
{
    m_FileLevelByReal = m_LevelByReal;
    m_FileOrderByReal.Clear();
    m_FileOrderByReal.Reserve(m_LevelIDs.size());
    m_FileLastLevelID = 0;
    for (size_t i = 0; i < m_LevelIDs.size(); ++i)
    {
        m_FileOrderByReal.Insert(m_LevelIDs[i].m_RealID, static_cast<int>(i));
        m_FileLastLevelID = std::max(m_FileLastLevelID, m_LevelIDs[i].m_LevelID);
    }
}

std::string BrScene::WriteText()
{
    NoxXMLFile document;
    document.Create(nullptr, 0);
    NoxXMLElement* root = document.GetXMLRoot();
    SaveToXMLRoot(root);
    root->SetName(BrNames::SCENE_ROOT);
    CStdBuffer text;
    document.PrintElement(root, text);
    return std::string(reinterpret_cast<char const*>(text.GetData()), text.GetSize());
}

void BrScene::WriteObject(NoxXMLElement* root, NoxGameAsset* asset)
{
    if (asset == nullptr || asset->GetToDelete() || dynamic_cast<BrPlayer*>(asset) != nullptr)
        return;
    if (auto* kept = dynamic_cast<BrSceneKeptElement*>(asset))
    {
        NoxXMLElement* element = BrSceneKeptElement::CopyElement(*kept->GetElement());
        int const levelID = LevelIDToWrite(asset);
        element->GetChild(0)->SetContent(NoxUnicode(levelID));
        // A kept object placed or moved in the editor: its place as it stands now, the text as read when
        // it stayed.
        NoxVector3D const position = kept->GetPosition();
        for (unsigned int i : {2u, 3u})
        {
            float const now = i == 2u ? position.GetX() : position.GetY();
            if (i < element->GetChildCount() && element->GetChild(i)->GetContent().CastToFloat() != now)
                element->GetChild(i)->SetContent(NoxUnicode(now));
        }
        root->AddChild(element);
        AddLevelID(levelID, asset->GetID());
        return;
    }
    auto* object = dynamic_cast<BrGameAsset*>(asset);
    if (object == nullptr)
        return;
    std::string elementName;
    BrSceneKind const* kind = m_Registry.FindOwner(object, &elementName);
    if (kind == nullptr || (kind->m_IsWritten && !kind->m_IsWritten(object)))
        return;
    NoxXMLElement* element = WriteCommon(root, elementName.c_str(), object);
    if (kind->m_Write)
        kind->m_Write(*this, object, *element);
}

NoxXMLElement* BrScene::WriteCommon(NoxXMLElement* root, char const* elementName, BrGameAsset* asset)
{
    auto* element = new NoxXMLElement(NoxUnicode(elementName), NoxUnicode());
    root->AddChild(element);
    int const levelID = LevelIDToWrite(asset);
    NoxVector3D const position = asset->GetPosition();
    AddChild(*element, BrNames::SCENE_ID, NoxUnicode(levelID));
    AddChild(*element, BrNames::SCENE_TYPE, asset->GetType());
    // Written as held, not rounded: a position survives any number of saves and loads.
    AddChild(*element, BrNames::SCENE_X_POS, NoxUnicode(position.GetX()));
    AddChild(*element, BrNames::SCENE_Y_POS, NoxUnicode(position.GetY()));
    AddChild(*element, BrNames::SCENE_DEPTH, NoxUnicode(asset->GetDepth()));
    AddChild(*element, BrNames::SCENE_ROT, NoxUnicode(asset->GetRotation()));
    AddChild(*element, BrNames::SCENE_SCALE, NoxUnicode(asset->GetScale().GetX()));
    AddChild(*element, BrNames::SCENE_H_SCROLL_COEF, NoxUnicode(asset->GetHScrollingSpeedCoef()));
    AddChild(*element, BrNames::SCENE_V_SCROLL_COEF, NoxUnicode(asset->GetVScrollingSpeedCoef()));
    AddLevelID(levelID, asset->GetID());
    return element;
}

void BrScene::SaveLinks(NoxXMLElement* root)
{
    // A link to an object the file does not hold (none, or one not written) is written as 0: a single link
    // then stands empty, and a list leaves the entry out, as no entry of a list names nothing.
    std::vector<NoxXMLElement*> namingNothing;
    for (unsigned int i = 2; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement* element = root->GetChild(i);
        BrLinkTable::ForEachLink(*element,
                                 [this, element, &namingNothing](NoxXMLElement& link)
                                 {
                                     int const levelID = GetLevelID(link.GetContent().CastToInt());
                                     link.SetContent(NoxUnicode(levelID));
                                     if (levelID == 0 && link.GetParent() != element)
                                         namingNothing.push_back(&link);
                                 });
    }
    for (NoxXMLElement* entry : namingNothing)
    {
        entry->GetParent()->RemoveChild(entry);
        delete entry;
    }
}

NoxXMLElement* BrScene::AddChild(NoxXMLElement& parent, char const* name, NoxUnicode const& content)
{
    auto* child = new NoxXMLElement(NoxUnicode(name), content);
    parent.AddChild(child);
    return child;
}

NoxXMLElement* BrScene::AddIDList(NoxXMLElement& parent, char const* name, char const* entryName,
                                  std::vector<int> const& ids)
{
    NoxXMLElement* list = AddChild(parent, name, NoxUnicode());
    for (int const id : ids)
        AddChild(*list, entryName, NoxUnicode(id));
    return list;
}

void BrScene::WriteEnemyChildren(NoxXMLElement& element, std::vector<int> const& spawnOnKO, int weaponID, int aiMode,
                                 int maxAIMode)
{
    AddIDList(element, BrNames::SCENE_TO_SPAWN_ON_DEATH, BrNames::SCENE_ID, spawnOnKO);
    AddChild(element, BrNames::SCENE_WEAPON, NoxUnicode(weaponID));
    if (maxAIMode != 0 && aiMode > 0)
        AddChild(element, BrNames::SCENE_AI_MODE, NoxUnicode(aiMode));
}
