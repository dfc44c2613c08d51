#include "BrLevelFiveKinds.h"

#include "BrNames.h"
#include "BrObstacle.h"
#include "BrScene.h"
#include "BrScriptTrigger0501Helico.h"
#include "BrScriptTrigger0502End.h"
#include "BrScriptTrigger0502Lift.h"
#include "BrScriptTrigger0502Missile.h"
#include "BrTriggerKinds.h"
#include "BrWayPoint.h"
#include "NoxXMLElement.h"

#include <vector>

namespace
{

BrTriggerKinds::Links HelicoLinks()
{
    BrTriggerKinds::Links links;
    links.m_Write = [](BrScene&, BrGameAsset* asset, NoxXMLElement& element)
    {
        auto* piece = static_cast<BrScriptTrigger0501Helico*>(asset);
        BrScene::AddChild(element, "Target", NoxUnicode(BrTriggerKinds::LinkedID(piece->GetTarget())));
    };
    links.m_Connect = [](BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
    {
        static_cast<BrScriptTrigger0501Helico*>(asset)->SetTarget(
            BrTriggerKinds::Linked<BrWayPoint>(scene, element, BrTriggerKinds::FIRST_LINK));
    };
    return links;
}

BrTriggerKinds::Links FreightLiftLinks()
{
    BrTriggerKinds::Links links;
    links.m_Write = [](BrScene&, BrGameAsset* asset, NoxXMLElement& element)
    {
        auto* piece = static_cast<BrScriptTrigger0502Lift*>(asset);
        BrScene::AddChild(element, "Target", NoxUnicode(BrTriggerKinds::LinkedID(piece->GetTarget())));
        // Riders that are gone (or were never found) leave no identifier behind.
        std::vector<int> ids;
        for (unsigned int i = 0; i < piece->GetGameAssetCount(); ++i)
            if (BrGameAsset const* rider = piece->GetGameAsset(i))
                ids.push_back(rider->GetID());
        BrScene::AddIDList(element, BrNames::SCENE_GAME_ASSETS, BrNames::SCENE_ID, ids);
    };
    links.m_Connect = [](BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
    {
        auto* piece = static_cast<BrScriptTrigger0502Lift*>(asset);
        piece->SetTarget(BrTriggerKinds::Linked<BrWayPoint>(scene, element, BrTriggerKinds::FIRST_LINK));
        if (element.GetChildCount() <= BrTriggerKinds::SECOND_LINK)
            return;
        NoxXMLElement const* list = element.GetChild(BrTriggerKinds::SECOND_LINK);
        for (unsigned int i = 0; i < list->GetChildCount(); ++i)
            piece->AddGameAsset(
                dynamic_cast<BrGameAsset*>(scene.FindByLevelID(list->GetChild(i)->GetContent().CastToInt())));
    };
    return links;
}

BrTriggerKinds::Links MissileLinks()
{
    BrTriggerKinds::Links links;
    links.m_Write = [](BrScene&, BrGameAsset* asset, NoxXMLElement& element)
    {
        auto* piece = static_cast<BrScriptTrigger0502Missile*>(asset);
        BrScene::AddChild(element, "Launcher", NoxUnicode(BrTriggerKinds::LinkedID(piece->GetLauncher())));
    };
    links.m_Connect = [](BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
    {
        static_cast<BrScriptTrigger0502Missile*>(asset)->SetLauncher(
            BrTriggerKinds::Linked<BrObstacle>(scene, element, BrTriggerKinds::FIRST_LINK));
    };
    return links;
}
} // namespace

void BrLevelFiveKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0501Helico, BrScriptTrigger0501HelicoDesc>(scene, "0501Helico",
                                                                                       HelicoLinks());
    BrTriggerKinds::Register<BrScriptTrigger0502Lift, BrScriptTrigger0502LiftDesc>(scene, "0502Lift",
                                                                                   FreightLiftLinks());
    BrTriggerKinds::Register<BrScriptTrigger0502Missile, BrScriptTrigger0502MissileDesc>(scene, "0502Missile",
                                                                                         MissileLinks());
    BrTriggerKinds::Register<BrScriptTrigger0502End, BrScriptTrigger0502EndDesc>(scene, "0502End");
}
