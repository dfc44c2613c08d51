#include "BrSetPieceKinds.h"

#include "BrAgent.h"
#include "BrEnemy.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrScene.h"
#include "BrScriptTrigger0203Free.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrTriggerKinds.h"
#include "NoxXMLElement.h"

#include <vector>

namespace
{

BrTriggerKinds::Links FreeLinks()
{
    BrTriggerKinds::Links links;
    links.m_Write = [](BrScene&, BrGameAsset* asset, NoxXMLElement& element)
    {
        auto* piece = static_cast<BrScriptTrigger0203Free*>(asset);
        BrScene::AddChild(element, "Liberator", NoxUnicode(BrTriggerKinds::LinkedID(piece->GetLiberator())));
        // Prisoners that are gone leave no identifier behind.
        std::vector<int> ids;
        for (unsigned int i = 0; i < piece->GetEnemyCount(); ++i)
            if (BrEnemy const* enemy = piece->GetEnemy(i))
                ids.push_back(enemy->GetID());
        BrScene::AddIDList(element, BrNames::SCENE_ENEMIES, BrNames::SCENE_ID, ids);
        BrScene::AddChild(element, "Door", NoxUnicode(BrTriggerKinds::LinkedID(piece->GetDoor())));
    };
    links.m_Connect = [](BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
    {
        auto* piece = static_cast<BrScriptTrigger0203Free*>(asset);
        piece->SetLiberator(BrTriggerKinds::Linked<BrAgent>(scene, element, BrTriggerKinds::FIRST_LINK));
        if (element.GetChildCount() > BrTriggerKinds::SECOND_LINK)
        {
            NoxXMLElement const* list = element.GetChild(BrTriggerKinds::SECOND_LINK);
            for (unsigned int i = 0; i < list->GetChildCount(); ++i)
                piece->AddEnemy(
                    dynamic_cast<BrEnemy*>(scene.FindByLevelID(list->GetChild(i)->GetContent().CastToInt())));
        }
        piece->SetDoor(BrTriggerKinds::Linked<BrObstacle>(scene, element, BrTriggerKinds::THIRD_LINK));
    };
    return links;
}

BrTriggerKinds::Links LustreLinks()
{
    BrTriggerKinds::Links links;
    links.m_Write = [](BrScene&, BrGameAsset* asset, NoxXMLElement& element)
    {
        auto* piece = static_cast<BrScriptTrigger0302Lustre*>(asset);
        BrScene::AddChild(element, "Lever", NoxUnicode(BrTriggerKinds::LinkedID(piece->GetLever())));
        BrScene::AddChild(element, "Lustre", NoxUnicode(BrTriggerKinds::LinkedID(piece->GetLustre())));
    };
    links.m_Connect = [](BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
    {
        auto* piece = static_cast<BrScriptTrigger0302Lustre*>(asset);
        piece->SetLever(BrTriggerKinds::Linked<BrGameAsset>(scene, element, BrTriggerKinds::FIRST_LINK));
        piece->SetLustre(BrTriggerKinds::Linked<BrObstacle>(scene, element, BrTriggerKinds::SECOND_LINK));
    };
    return links;
}
} // namespace

void BrSetPieceKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0203Free, BrScriptTrigger0203FreeDesc>(scene, "0203Free",
                                                                                   FreeLinks());
    BrTriggerKinds::Register<BrScriptTrigger0302Lustre, BrScriptTrigger0302LustreDesc>(scene, "0302Lustre",
                                                                                       LustreLinks());
}
