/*
 * Takes a scene with triggers through a full round trip: its text is built by hand, written to the
 * test app, loaded, checked as live objects, then saved and loaded again. TriggerScene assembles
 * the text with one Trigger call per zone, and FindFirst picks the resulting objects out of the
 * world root. The enemy and trigger kinds are registered before the load, and the last checks
 * compare saved texts instead of objects.
 */
#include "BrTriggerKinds.h"

#include "../Scene/BrSceneTestDocument.h"
#include "BrDialogTrigger.h"
#include "BrEnemy.h"
#include "BrEnemyRoster.h"
#include "BrEnemyTriggerRun.h"
#include "BrEnemyTriggerSpawn.h"
#include "BrEnemyTriggerZEVBackup.h"
#include "BrZEV.h"

#include <gtest/gtest.h>

#include <string>

using namespace BrSceneTestDocument;

namespace
{
// Takes links as finished element text and appends it after the custom value, so a caller joins
// several leaves with + and passes an empty string for a trigger without links.
std::string Trigger(int id, char const* type, float x, std::string const& links)
{
    // Across the walking band (-300 to -60), as a hero walks into it.
    return Element("Trigger", Common(id, type, x, -180.0f, 0.0f, 0.0f, 120.0f) +
                                  Leaf("CustomValue", "2.500000") + links);
}

std::string TriggerScene()
{
    std::string objects;
    objects += Element("Enemy", Common(5, "RiotCop", 900) + List("SpawnOnKO", {}));
    objects += Element("Enemy", Common(6, "ZEV", 1200) + List("SpawnOnKO", {}));
    objects += Trigger(7, "EnemyTriggerSpawn", 400, List("Enemies", {5}));
    // Enemy 5 is listed twice here and once by the spawn trigger, so two triggers share it and the
    // repeated entry has to survive the load.
    objects += Trigger(8, "ZEVBackup", 500, List("Enemies", {5, 5}) + Leaf("ZEV", "6"));
    objects += Trigger(9, "DialogTrigger", 600, Leaf("DialogID", "L11_Rue_01"));
    objects += Trigger(10, "EnemyTriggerRun", 700, List("Enemies", {6}));
    objects += Trigger(11, "0101Start", 800, "");
    return Scene(objects);
}

// Returns the first match in child order, or null. The cast also accepts classes derived from T,
// so the optional type name narrows a base class to one kind.
template <class T> T* FindFirst(BrSceneTestApp& app, char const* type = nullptr)
{
    NoxGameAsset* world = app.GetWorldRoot();
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
        if (T* found = dynamic_cast<T*>(world->GetChild(i)))
            if (type == nullptr || found->GetType() == type)
                return found;
    return nullptr;
}
} // namespace

// The scene reader builds the triggers whose kinds are filled, links their enemies by live identifier,
// keeps the held enemies out of play, and writes every trigger back as it read it.
TEST(BrTriggerScene, BuildsLinksAndWritesBackTheBuiltTriggers)
{
    BrSceneTestApp app;
    BrEnemyRoster::RegisterSceneKinds(*app.GetScene());
    BrTriggerKinds::RegisterSceneKinds(*app.GetScene());
    app.WriteScene("Triggers", TriggerScene());
    BrScene* scene = app.GetScene();
    scene->Load("Triggers", false);

    auto* spawn = FindFirst<BrEnemyTriggerSpawn>(app);
    auto* backup = FindFirst<BrEnemyTriggerZEVBackup>(app);
    auto* dialog = FindFirst<BrDialogTrigger>(app);
    auto* run = FindFirst<BrEnemyTriggerRun>(app);
    auto* zev = FindFirst<BrZEV>(app);
    auto* cop = FindFirst<BrEnemy>(app, "RiotCop");
    ASSERT_TRUE(spawn && backup && dialog && run && zev && cop);
    ASSERT_EQ(spawn->GetEnemyCount(), 1u);
    EXPECT_EQ(spawn->GetEnemy(0), cop->GetID());
    EXPECT_EQ(backup->GetEnemyCount(), 2u) << "repeated entries are kept";
    EXPECT_EQ(backup->GetZEV(), zev);
    EXPECT_EQ(dialog->GetTriggeredDialogID(), "L11_Rue_01");
    EXPECT_EQ(spawn->GetCustomValue(), 2.5f);
    EXPECT_EQ(spawn->GetType(), "EnemyTriggerSpawn");
    // In play a trigger is enabled and unseen; the spawn trigger's enemy waits out of play, the run
    // trigger's stays.
    EXPECT_TRUE(spawn->GetEnabled());
    EXPECT_FALSE(spawn->GetRender());
    EXPECT_FALSE(cop->GetIsVisibleInGame());
    EXPECT_FALSE(cop->GetEnabled());
    EXPECT_TRUE(zev->GetIsVisibleInGame());

    scene->SetName("Copy1");
    scene->Save();
    scene->Load("Copy1", false);
    scene->SetName("Copy2");
    scene->Save();
    std::string const copy = app.ReadScene("Copy1");
    // Equal copies only show that a second pass changes nothing. A value lost in the first save
    // would be missing from both, which the searches below catch.
    EXPECT_EQ(copy, app.ReadScene("Copy2"));
    for (char const* written : {"<DialogID>L11_Rue_01</DialogID>", "<CustomValue>2.500000</CustomValue>",
                                "<Type>0101Start</Type>", "<ZEV>"})
        EXPECT_NE(copy.find(written), std::string::npos) << written << "\n" << copy;
    // The search for the opening tag above would also match a link written as 0, so that case is
    // excluded here.
    EXPECT_EQ(copy.find("<ZEV>0</ZEV>"), std::string::npos) << "the ZEV link is written";
}
