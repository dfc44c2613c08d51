/*
 * Checks the fifth level's four trigger scripts at the two places where a scene refers to them by
 * type name: the factory that makes them and the registry entry that writes their links in a save.
 * Both tests first register the level scripts' kinds on the scene. The second links scripts to
 * props, deletes some of the props and compares what is written before and after.
 */
#include "../Application/BrTestApplication.h"
#include "BrLevelScriptKinds.h"
#include "BrObstacle.h"
#include "BrScene.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0501Helico.h"
#include "BrScriptTrigger0502End.h"
#include "BrScriptTrigger0502Lift.h"
#include "BrScriptTrigger0502Missile.h"
#include "BrTriggerGenerator.h"
#include "BrWayPoint.h"
#include "BrWayPointDesc.h"
#include "NoxXMLElement.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// One function per script class with the same signature, so the classes can stand in a table. A
// null asset gives false.
template <class T> bool IsLevelFiveScript(BrGameAsset const* asset)
{
    return dynamic_cast<T const*>(asset) != nullptr;
}

// Makes a bare asset through the manager and hangs it in the world, so that it has an identifier a
// link can refer to.
template <class T, class TDesc = BrGameAssetDesc> T* AddLevelFiveProp(BrScriptTestGame& game)
{
    TDesc desc;
    desc.m_Mouse = false;
    auto* prop = game.app.GetGameAssetManager()->CreateGameAsset<T, TDesc>(&desc);
    game.app.AddWorldChild(prop);
    return prop;
}

// The element a save writes for the trigger, after its custom value.
NoxXMLElement WriteLinks(BrScene& scene, char const* type, BrGameAsset* trigger)
{
    // An unknown type leaves the element without children, and the callers' child counts then fail
    // before a child is read.
    BrSceneKind const* kind = scene.GetRegistry().Find(NoxUnicode("Trigger"), NoxUnicode(type));
    NoxXMLElement element(NoxUnicode("Trigger"), NoxUnicode(""));
    if (kind != nullptr)
        kind->m_Write(scene, trigger, element);
    return element;
}
} // namespace

// The factory makes the fifth level's scripts under their type names, through the level scripts' table.
TEST(BrLevelFiveKindsTest, TheFactoryMakesEachLevelFiveScriptByItsName)
{
    BrTestApplication app;
    // The kinds go into the scene of the same application the factory is given.
    BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
    BrTriggerGenerator factory(&app);
    struct Row
    {
        char const* name;
        std::function<bool(BrGameAsset const*)> is;
    };
    Row const rows[] = {
        {"0501Helico", IsLevelFiveScript<BrScriptTrigger0501Helico>},
        {"0502Lift", IsLevelFiveScript<BrScriptTrigger0502Lift>},
        {"0502Missile", IsLevelFiveScript<BrScriptTrigger0502Missile>},
        {"0502End", IsLevelFiveScript<BrScriptTrigger0502End>},
    };
    for (Row const& row : rows)
    {
        BrGameAsset* script = factory.GenerateTrigger(NoxUnicode(row.name));
        // Stops the test here on null, since the type is read through the pointer below.
        ASSERT_NE(script, nullptr) << row.name;
        EXPECT_TRUE(row.is(script)) << row.name;
        // The script must report the very name it was made from, the same kind of name WriteLinks
        // uses to find its writer.
        EXPECT_EQ(script->GetType().ToUTF8(), row.name);
    }
}

// A save writes the links still there and no identifier of an object deleted since.
TEST(BrLevelFiveKindsTest, ASaveWritesNoIdentifierOfADeletedLink)
{
    BrScriptTestGame game;
    BrScene& scene = *game.app.GetScene();
    BrLevelScriptKinds::RegisterSceneKinds(scene);
    NoxGameAssetManager* manager = game.app.GetGameAssetManager();

    auto* helico = game.AddScript<BrScriptTrigger0501Helico, BrScriptTrigger0501HelicoDesc>();
    auto* lift = game.AddScript<BrScriptTrigger0502Lift, BrScriptTrigger0502LiftDesc>();
    auto* missile = game.AddScript<BrScriptTrigger0502Missile, BrScriptTrigger0502MissileDesc>();
    BrWayPoint* point = AddLevelFiveProp<BrWayPoint, BrWayPointDesc>(game);
    BrWayPoint* kept = AddLevelFiveProp<BrWayPoint, BrWayPointDesc>(game);
    BrGameAsset* cabin = AddLevelFiveProp<BrGameAsset>(game);
    BrGameAsset* wall = AddLevelFiveProp<BrGameAsset>(game);
    BrObstacle* launcher = AddLevelFiveProp<BrObstacle>(game);
    // Three single links and one list. The helicopter's target, the launcher and the cabin will be
    // deleted; the lift's target and the wall stay, so the lift ends with one rider of two.
    helico->SetTarget(point);
    lift->SetTarget(kept);
    lift->AddGameAsset(cabin);
    lift->AddGameAsset(wall);
    missile->SetLauncher(launcher);

    NoxXMLElement before = WriteLinks(scene, "0502Lift", lift);
    // Child 0 is the custom value, so the links begin at index 1. This first write shows that both
    // riders are listed while they exist.
    ASSERT_EQ(before.GetChildCount(), 3u);
    EXPECT_EQ(before.GetChild(1)->GetName(), "Target");
    EXPECT_EQ(before.GetChild(1)->GetContent(), NoxUnicode(kept->GetID()));
    EXPECT_EQ(before.GetChild(2)->GetName(), "GameAssets");
    EXPECT_EQ(before.GetChild(2)->GetChildCount(), 2u);

    int const wallID = wall->GetID();
    // The casts give the list one element type, as the props have different classes.
    for (BrGameAsset* gone : {static_cast<BrGameAsset*>(point), cabin, static_cast<BrGameAsset*>(launcher)})
        gone->DeleteThisGameAsset();
    // The links are written again after the clean-up that follows the delete requests.
    manager->CleanUp();

    NoxXMLElement const helicoLinks = WriteLinks(scene, "0501Helico", helico);
    // A lost single link keeps its element and writes 0, so the child count does not change.
    ASSERT_EQ(helicoLinks.GetChildCount(), 2u);
    EXPECT_EQ(helicoLinks.GetChild(1)->GetName(), "Target");
    EXPECT_EQ(helicoLinks.GetChild(1)->GetContent(), "0");

    NoxXMLElement const liftLinks = WriteLinks(scene, "0502Lift", lift);
    // A list behaves differently: the deleted cabin leaves no entry, not even a 0, and the wall
    // moves up from index 1 to index 0.
    ASSERT_EQ(liftLinks.GetChild(2)->GetChildCount(), 1u);
    EXPECT_EQ(liftLinks.GetChild(2)->GetChild(0)->GetContent(), NoxUnicode(wallID));

    NoxXMLElement const missileLinks = WriteLinks(scene, "0502Missile", missile);
    ASSERT_EQ(missileLinks.GetChildCount(), 2u);
    EXPECT_EQ(missileLinks.GetChild(1)->GetName(), "Launcher");
    EXPECT_EQ(missileLinks.GetChild(1)->GetContent(), "0");
}
