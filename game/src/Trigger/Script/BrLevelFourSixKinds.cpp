#include "BrLevelFourSixKinds.h"

#include "BrEnemy.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrScene.h"
#include "BrScriptTrigger0401Lift.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrScriptTrigger0602Sniper.h"
#include "BrTriggerKinds.h"
#include "BrWayPoint.h"
#include "NoxXMLElement.h"

#include <functional>
#include <vector>

namespace
{
// Positions of the link children, after the nine common ones and the custom value.
constexpr unsigned int kLinkOne = 10;
constexpr unsigned int kLinkTwo = 11;

NoxUnicode IDOf(NoxGameAsset const* linked)
{
    return NoxUnicode(linked != nullptr ? linked->GetID() : 0);
}

NoxGameAsset* LinkAt(BrScene& scene, NoxXMLElement const& element, unsigned int position)
{
    if (element.GetChildCount() <= position)
        return nullptr;
    return scene.FindByLevelID(element.GetChild(position)->GetContent().CastToInt());
}

// Each entry of a list child, as the object it names (null when none has that identifier).
void ForEachListed(BrScene& scene, NoxXMLElement const& element, unsigned int position,
                   std::function<void(NoxGameAsset*)> const& take)
{
    if (element.GetChildCount() <= position)
        return;
    NoxXMLElement const* list = element.GetChild(position);
    for (unsigned int i = 0; i < list->GetChildCount(); ++i)
        take(scene.FindByLevelID(list->GetChild(i)->GetContent().CastToInt()));
}

// The identifiers of the entries still there: a deleted object leaves nothing behind.
template <class T> std::vector<int> LiveIDs(unsigned int count, std::function<T*(unsigned int)> const& at)
{
    std::vector<int> ids;
    for (unsigned int i = 0; i < count; ++i)
        if (T const* linked = at(i))
            ids.push_back(linked->GetID());
    return ids;
}

BrTriggerKinds::Links LiftLinks()
{
    BrTriggerKinds::Links links;
    links.m_Write = [](BrScene&, BrGameAsset* asset, NoxXMLElement& element)
    {
        auto* lift = static_cast<BrScriptTrigger0401Lift*>(asset);
        BrScene::AddIDList(
            element, BrNames::SCENE_ENEMIES, BrNames::SCENE_ID,
            LiveIDs<BrEnemy>(lift->GetEnemyCount(), [lift](unsigned int i) { return lift->GetEnemy(i); }));
        BrScene::AddChild(element, "Door", IDOf(lift->GetDoor()));
    };
    links.m_Connect = [](BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
    {
        auto* lift = static_cast<BrScriptTrigger0401Lift*>(asset);
        ForEachListed(scene, element, kLinkOne,
                      [lift](NoxGameAsset* linked) { lift->AddEnemy(dynamic_cast<BrEnemy*>(linked)); });
        lift->SetDoor(dynamic_cast<BrObstacle*>(LinkAt(scene, element, kLinkTwo)));
    };
    return links;
}

BrTriggerKinds::Links PortalLinks()
{
    BrTriggerKinds::Links links;
    links.m_Write = [](BrScene&, BrGameAsset* asset, NoxXMLElement& element)
    {
        auto* portal = static_cast<BrScriptTrigger0402Portal*>(asset);
        BrScene::AddChild(element, "OtherEnd", IDOf(portal->GetOtherEnd()));
        BrScene::AddChild(element, "CameraArrival", IDOf(portal->GetCameraArrival()));
    };
    links.m_Connect = [](BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
    {
        auto* portal = static_cast<BrScriptTrigger0402Portal*>(asset);
        portal->SetOtherEnd(dynamic_cast<BrScriptTrigger0402Portal*>(LinkAt(scene, element, kLinkOne)));
        portal->SetCameraArrival(dynamic_cast<BrWayPoint*>(LinkAt(scene, element, kLinkTwo)));
    };
    return links;
}

BrTriggerKinds::Links SniperLinks()
{
    BrTriggerKinds::Links links;
    links.m_Write = [](BrScene&, BrGameAsset* asset, NoxXMLElement& element)
    {
        auto* sniper = static_cast<BrScriptTrigger0602Sniper*>(asset);
        BrScene::AddChild(element, "Sniper", IDOf(sniper->GetSniper()));
        BrScene::AddIDList(element, "Limits", BrNames::SCENE_ID,
                           LiveIDs<BrWayPoint>(sniper->GetLimitCount(),
                                               [sniper](unsigned int i) { return sniper->GetLimit(i); }));
    };
    links.m_Connect = [](BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
    {
        auto* sniper = static_cast<BrScriptTrigger0602Sniper*>(asset);
        sniper->SetSniper(dynamic_cast<BrGameAsset*>(LinkAt(scene, element, kLinkOne)));
        ForEachListed(scene, element, kLinkTwo,
                      [sniper](NoxGameAsset* linked)
                      {
                          // Only way points bound the stretch; another object named there is left out.
                          if (auto* limit = dynamic_cast<BrWayPoint*>(linked))
                              sniper->AddLimit(limit);
                      });
    };
    return links;
}
} // namespace

void BrLevelFourSixKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0401Lift, BrScriptTrigger0401LiftDesc>(scene, "0401Lift",
                                                                                   LiftLinks());
    BrTriggerKinds::Register<BrScriptTrigger0402Portal, BrScriptTrigger0402PortalDesc>(scene, "0402Portal",
                                                                                       PortalLinks());
    BrTriggerKinds::Register<BrScriptTrigger0602Sniper, BrScriptTrigger0602SniperDesc>(scene, "0602Sniper",
                                                                                       SniperLinks());
}
