/*
 * Registers three script trigger kinds, one of which brings its own functions for reading,
 * resolving and writing its links. For that kind, level identifiers are stored first, then swapped
 * for the scene's real ones, and only those that still lead to an object are written back. The
 * order matters: resolving works on what reading left in the trigger.
 */
#include "BrLevelTwoKinds.h"

#include "BrNames.h"
#include "BrScene.h"
#include "BrScriptTrigger0202Spawn.h"
#include "BrScriptTrigger0202Speed.h"
#include "BrScriptTrigger0204Scroll.h"
#include "BrTriggerKinds.h"
#include "NoxXMLElement.h"

#include <vector>

namespace
{
BrTriggerKinds::Links SpawnLinks()
{
    BrTriggerKinds::Links links;
    // Level identifiers until the scene is read.
    links.m_Read = [](BrScene&, BrGameAsset* asset, NoxXMLElement const& element)
    {
        // The static casts here rely on these functions being registered only for this class, as
        // RegisterSceneKinds does.
        auto* wave = static_cast<BrScriptTrigger0202Spawn*>(asset);
        BrScene::BrSceneTriggerValues const values = BrScene::ReadTriggerValues(element);
        for (int const id : values.m_IDs)
            wave->AddGameAsset(id);
        wave->SetNextTrigger(values.m_NextTrigger);
    };
    // The wave's objects stay out of play until it fires; its speed trigger is connected through the link
    // table.
    links.m_ResolveIDs = [](BrScene& scene, BrGameAsset* asset)
    {
        auto* wave = static_cast<BrScriptTrigger0202Spawn*>(asset);
        for (unsigned int i = 0; i < wave->GetGameAssetCount(); ++i)
        {
            // Replaces the identifier in place, so the count and order stay the same. Running this
            // twice would look up a real identifier as if it were a level one.
            int const real = scene.GetRealID(wave->GetGameAsset(i));
            wave->SetGameAsset(i, real);
            scene.HideInPlay(scene.FindObject(real));
        }
        // The next trigger needs the same translation as the objects.
        wave->SetNextTrigger(scene.GetRealID(wave->GetNextTriggerID()));
    };
    // Objects that are gone leave no identifier behind.
    links.m_Write = [](BrScene& scene, BrGameAsset* asset, NoxXMLElement& element)
    {
        auto* wave = static_cast<BrScriptTrigger0202Spawn*>(asset);
        std::vector<int> ids;
        // With objects 4, 7 and 9 where 7 is gone, the list written is 4 and 9.
        for (unsigned int i = 0; i < wave->GetGameAssetCount(); ++i)
            if (scene.FindObject(wave->GetGameAsset(i)) != nullptr)
                ids.push_back(wave->GetGameAsset(i));
        BrScene::AddIDList(element, BrNames::SCENE_GAME_ASSETS, BrNames::SCENE_NAME_ENTRY, ids);
        // The cast also fails for an object of another class, so the next trigger is written as 0
        // unless it is an existing trigger of this same kind.
        int const next = dynamic_cast<BrScriptTrigger0202Spawn*>(scene.FindObject(wave->GetNextTriggerID()))
                             ? wave->GetNextTriggerID()
                             : 0;
        BrScene::AddChild(element, BrNames::SCENE_NEXT_TRIGGER, NoxUnicode(next));
        // The element is left out altogether when there is no speed trigger.
        if (BrScriptTrigger0202Speed const* speed = wave->GetSpeedTrigger())
            BrScene::AddChild(element, BrNames::SCENE_SPEED_TRIGGER, NoxUnicode(speed->GetID()));
    };
    return links;
}
} // namespace

void BrLevelTwoKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0202Spawn, BrScriptTrigger0202SpawnDesc>(scene, "0202Spawn",
                                                                                     SpawnLinks());
    BrTriggerKinds::Register<BrScriptTrigger0202Speed, BrScriptTrigger0202SpeedDesc>(scene, "0202Speed");
    BrTriggerKinds::Register<BrScriptTrigger0204Scroll, BrScriptTrigger0204ScrollDesc>(scene, "0204Scroll");
}
