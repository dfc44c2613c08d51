#include "BrScene.h"

#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSceneKeptElement.h"
#include "BrLinkTable.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxGameAsset.h"
#include "NoxXMLElement.h"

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
    m_LastLevelID = 0;
    NoxGameAsset* world = GetEngine()->GetWorldRoot();
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
        WriteObject(root, world->GetChild(i));
    SaveLinks(root);
}

void BrScene::WriteObject(NoxXMLElement* root, NoxGameAsset* asset)
{
    if (asset == nullptr || asset->GetToDelete() || dynamic_cast<BrPlayer*>(asset) != nullptr)
        return;
    if (auto* kept = dynamic_cast<BrSceneKeptElement*>(asset))
    {
        NoxXMLElement* element = BrSceneKeptElement::CopyElement(*kept->GetElement());
        element->GetChild(0)->SetContent(NoxUnicode(++m_LastLevelID));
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
        AddLevelID(m_LastLevelID, asset->GetID());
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
    ++m_LastLevelID;
    NoxVector3D const position = asset->GetPosition();
    AddChild(*element, BrNames::SCENE_ID, NoxUnicode(m_LastLevelID));
    AddChild(*element, BrNames::SCENE_TYPE, asset->GetType());
    // Written as held, not rounded: a position survives any number of saves and loads.
    AddChild(*element, BrNames::SCENE_X_POS, NoxUnicode(position.GetX()));
    AddChild(*element, BrNames::SCENE_Y_POS, NoxUnicode(position.GetY()));
    AddChild(*element, BrNames::SCENE_DEPTH, NoxUnicode(asset->GetDepth()));
    AddChild(*element, BrNames::SCENE_ROT, NoxUnicode(asset->GetRotation()));
    AddChild(*element, BrNames::SCENE_SCALE, NoxUnicode(asset->GetScale().GetX()));
    AddChild(*element, BrNames::SCENE_H_SCROLL_COEF, NoxUnicode(asset->GetHScrollingSpeedCoef()));
    AddChild(*element, BrNames::SCENE_V_SCROLL_COEF, NoxUnicode(asset->GetVScrollingSpeedCoef()));
    AddLevelID(m_LastLevelID, asset->GetID());
    return element;
}

void BrScene::SaveLinks(NoxXMLElement* root)
{
    for (unsigned int i = 2; i < root->GetChildCount(); ++i)
        BrLinkTable::ForEachLink(*root->GetChild(i), [this](NoxXMLElement& link) {
            link.SetContent(NoxUnicode(GetLevelID(link.GetContent().CastToInt())));
        });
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
