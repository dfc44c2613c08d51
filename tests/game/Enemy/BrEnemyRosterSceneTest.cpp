#include "../Scene/BrSceneTestDocument.h"
#include "BrEnemy.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "NoxException.h"
#include "BrRiotCop.h"
#include "BrSceneKeptElement.h"
#include "BrSceneRegistry.h"
#include "BrScrollBlocker.h"
#include "BrZEV.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>
#include "TestWorldEnemies.h"

using namespace BrSceneTestDocument;

namespace
{
// Enemies of the roster in a scene file: one holds two others until its knock-out; a mode above the
// class's highest is lowered; an unregistered type waits as read.
std::string RosterScene()
{
    std::string objects;
    objects +=
        Element("Enemy", Common(5, "RiotCop", 300, -150, 0, 0, 1.0f, 1, 1) + List("ToSpawnOnDeath", {6, 7}) +
                             Leaf("Weapon", "0") + Leaf("AIMode", "1"));
    objects += Element("Enemy", Common(6, "ZEV", 500, -180, 0, 0, 1.0f, 1, 1) + List("ToSpawnOnDeath", {}) +
                                    Leaf("Weapon", "0") + Leaf("AIMode", "7"));
    objects += Element("Enemy", Common(7, "RiotCop", 700, -200, 0, 0, 1.0f, 1, 1) +
                                    List("ToSpawnOnDeath", {99}) + Leaf("Weapon", "0"));
    objects += Element("Enemy", Common(8, "Davaze", 900, -200, 0, 0, 1.0f, 1, 1) +
                                    List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0"));
    return Scene(objects);
}

template <class T> T* ChildAs(BrSceneTestApp& app, unsigned int index)
{
    return dynamic_cast<T*>(app.GetWorldRoot()->GetChild(index));
}
} // namespace

TEST(BrEnemyRosterScene, EnemyElementsBuildTheirClassesWithModesAndHeldEnemies)
{
    BrSceneTestApp app;
    BrEnemyRoster::RegisterSceneKinds(*app.GetScene());
    // Davaze stands for a kind the game does not build.
    app.GetScene()->GetRegistry().Unregister(BrNames::SCENE_ENEMY, NoxUnicode("Davaze"));
    app.WriteScene("Roster", RosterScene());
    app.GetScene()->Load("Roster", false);

    auto* holder = ChildAs<BrRiotCop>(app, 0);
    auto* zev = ChildAs<BrZEV>(app, 1);
    auto* held = ChildAs<BrRiotCop>(app, 2);
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(zev, nullptr);
    ASSERT_NE(held, nullptr);
    EXPECT_NE(ChildAs<BrSceneKeptElement>(app, 3), nullptr);

    EXPECT_EQ(holder->GetAIMode(), 1);
    EXPECT_EQ(zev->GetAIMode(), 1);
    EXPECT_EQ(held->GetAIMode(), 0);
    EXPECT_EQ(holder->GetPosition().GetX(), 300.0f);

    ASSERT_EQ(holder->GetSpawnOnKOCount(), 2u);
    EXPECT_EQ(holder->GetSpawnOnKO(0), zev->GetID());
    EXPECT_EQ(holder->GetSpawnOnKO(1), held->GetID());
    EXPECT_EQ(held->GetSpawnOnKOCount(), 0u); // a link to nothing is dropped
    EXPECT_TRUE(holder->GetEnabled() && holder->GetRender());
    EXPECT_FALSE(zev->GetEnabled() || zev->GetRender());
    EXPECT_FALSE(held->GetEnabled() || held->GetRender());

    holder->KO();
    EXPECT_TRUE(zev->GetEnabled() && zev->GetRender());
    EXPECT_TRUE(held->GetEnabled() && held->GetRender());
}

TEST(BrEnemyRosterScene, SavedRosterReadsBackTheSame)
{
    BrSceneTestApp app;
    BrEnemyRoster::RegisterSceneKinds(*app.GetScene());
    // Davaze stands for a kind the game does not build.
    app.GetScene()->GetRegistry().Unregister(BrNames::SCENE_ENEMY, NoxUnicode("Davaze"));
    app.WriteScene("Roster", RosterScene());
    BrScene* scene = app.GetScene();
    scene->Load("Roster", false);
    scene->SetName("Copy1");
    scene->Save();
    scene->Load("Copy1", false);
    scene->SetName("Copy2");
    scene->Save();
    std::string const first = app.ReadScene("Copy1");
    EXPECT_EQ(first, app.ReadScene("Copy2"));
    EXPECT_NE(first.find("<Type>ZEV</Type>"), std::string::npos);
    EXPECT_NE(first.find("<AIMode>1</AIMode>"), std::string::npos);
    ASSERT_NE(ChildAs<BrRiotCop>(app, 0), nullptr);
    EXPECT_EQ(ChildAs<BrRiotCop>(app, 0)->GetSpawnOnKOCount(), 2u);
}

// The shipped scenes build the roster's enemies and give the same bytes back when saved.
TEST(BrEnemyRosterScene, ShippedScenesPlaceRiotCopsAndAZEV)
{
    std::filesystem::path const levels = std::filesystem::path(NOX_TEST_SOURCE_DIR) / "data" / "levels";
    unsigned int cops = 0;
    unsigned int zevs = 0;
    for (char const* name : {"L1S1", "L1S2", "L1S3"})
    {
        SCOPED_TRACE(name);
        BrSceneTestApp app;
        BrEnemyRoster::RegisterSceneKinds(*app.GetScene());
        std::string const shipped = ReadFile(levels / (std::string(name) + ".xml"));
        app.WriteScene(name, shipped);
        app.GetScene()->Load(NoxUnicode(name), false);
        NoxGameAsset* world = app.GetWorldRoot();
        for (unsigned int i = 0; i < world->GetChildCount(); ++i)
        {
            cops += dynamic_cast<BrRiotCop*>(world->GetChild(i)) != nullptr ? 1 : 0;
            auto* zev = dynamic_cast<BrZEV*>(world->GetChild(i));
            if (zev == nullptr)
                continue;
            ++zevs;
            // The ZEV holds a FratBoy hidden until his knock-out.
            ASSERT_EQ(zev->GetSpawnOnKOCount(), 1u);
            NoxGameAsset* held = app.GetGameAssetManager()->GetGameAssetByID(zev->GetSpawnOnKO(0));
            ASSERT_NE(held, nullptr);
            EXPECT_FALSE(held->GetRender());
        }
        app.GetScene()->SetName("Saved");
        app.GetScene()->Save();
        EXPECT_EQ(app.ReadScene("Saved"), shipped);
    }
    EXPECT_EQ(cops, 3u);
    EXPECT_EQ(zevs, 1u);
}

// An enemy type that no part of the game builds yet is kept as its element, never in play: a blocker that
// waits for it alone lets the heroes through.
TEST(BrEnemyRosterScene, ABlockerIsNotHeldByEnemiesTheGameDoesNotBuildYet)
{
    BrSceneTestApp app;
    app.LoadProfiles();
    app.AddPlayer("Razad");
    BrEnemyRoster::RegisterSceneKinds(*app.GetScene());
    // Davaze stands for a kind the game does not build.
    app.GetScene()->GetRegistry().Unregister(BrNames::SCENE_ENEMY, NoxUnicode("Davaze"));
    auto const blocker = [](int id, float x, std::initializer_list<int> enemies)
    {
        return Element("ScrollBlocker",
                       Common(id, "RightScrollBlocker", x, 0, 0, 0, 50) + List("Enemies", enemies));
    };
    app.WriteScene("E1", Scene(Element("Enemy", Common(1, "Davaze", 200, -200) + List("ToSpawnOnDeath", {}) +
                                                    Leaf("Weapon", "0")) +
                               blocker(2, 300, {1}) +
                               Element("Enemy", Common(3, "RiotCop", 100, -200, 0, 0, 0.75f) +
                                                    List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0")) +
                               blocker(4, 400, {1, 3})));
    app.GetScene()->Load(NoxUnicode("E1"), false);
    ASSERT_TRUE(app.GetScene()->GetIsLoaded());
    testworld::Enemies(app).at(0)->SetCurrentHitPoints(30);
    app.RunFor(0.2f);
    std::vector<BrScrollBlocker*> blockers;
    for (unsigned int i = 0; i < app.GetWorldRoot()->GetChildCount(); ++i)
        if (auto* found = dynamic_cast<BrScrollBlocker*>(app.GetWorldRoot()->GetChild(i)))
            blockers.push_back(found);
    ASSERT_EQ(blockers.size(), 2u);
    EXPECT_TRUE(blockers[0]->GetAllEnemiesDown());
    // Beside a riot cop still standing it waits for him.
    EXPECT_FALSE(blockers[1]->GetAllEnemiesDown());
}

// The kinds a scene may place are the roster's registrations, one list: each type it names builds an enemy
// of the scene's registry, and a type it does not name is refused by the reader.
TEST(BrEnemyRosterScene, TheTypesAScenePlacesAreTheRostersRegistrations)
{
    BrSceneTestApp app;
    BrEnemyRoster::RegisterSceneKinds(*app.GetScene());
    std::vector<char const*> const types = BrEnemyRoster::Types();
    // Their number is the enemy entries' of Characters.xml (BrEnemyRegistration).
    ASSERT_FALSE(types.empty());
    for (char const* type : types)
    {
        SCOPED_TRACE(type);
        EXPECT_TRUE(BrEnemyRoster::IsEnemyType(NoxUnicode(type)));
        BrSceneKind const* kind = app.GetScene()->GetRegistry().Find(NoxUnicode(BrNames::SCENE_ENEMY), NoxUnicode(type));
        ASSERT_NE(kind, nullptr);
        EXPECT_TRUE(kind->m_Build);
    }
    EXPECT_FALSE(BrEnemyRoster::IsEnemyType(NoxUnicode("Ninja")));
    app.WriteScene("Ninja", Scene(Element("Enemy", Common(5, "Ninja", 300, -150) + List("ToSpawnOnDeath", {}) +
                                                       Leaf("Weapon", "0"))));
    EXPECT_THROW(app.GetScene()->Load("Ninja", false), NoxException);
}
