#include "BrLevel.h"

#include "BrEnemy.h"
#include "BrEnemyRoster.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "BrSceneRegistry.h"
#include "BrScrollBlocker.h"
#include "BrSceneTestDocument.h"

#include <gtest/gtest.h>

using namespace BrSceneTestDocument;

namespace
{
std::string const kSceneEndLevels = "<Levels><Level><Name>1</Name><Scene>E1</Scene><Scene>E2</Scene></Level></Levels>";

// A level of two scenes, played from its first, with one hero.
class BrSceneEndApp : public BrSceneTestApp
{
public:
    BrSceneEndApp()
    {
        std::ofstream(saves.Path() / "Levels.xml") << kSceneEndLevels;
        // The list is only read when its scenes have their files; each test writes its own over them.
        for (char const* scene : {"E1", "E2"})
            WriteScene(scene, Scene(""));
        m_pLevel = new BrLevel(this);
        SetMainMenu(new BrMainMenu(this));
        LoadProfiles();
        AddPlayer("Razad");
        BrEnemyRoster::RegisterSceneKinds(*GetScene());
        // Davaze stands for a kind the game does not build.
        GetScene()->GetRegistry().Unregister(BrNames::SCENE_ENEMY, NoxUnicode("Davaze"));
    }

    void Play(std::string const& name, std::string const& objects)
    {
        WriteScene(name, Scene(objects));
        GetScene()->Load(NoxUnicode(name.c_str()), false);
        ASSERT_TRUE(GetScene()->GetIsLoaded());
    }

    void HeroAt(float x, float y) { GetPlayer(0)->SetPosition(NoxVector3D(x, y, 0.0f)); }
};

std::string EndTrigger(int id, char const* type, float x)
{
    return Element("Trigger", Common(id, type, x, -200, 0, 0, 100) + Leaf("CustomValue", "0"));
}

std::string Blocker(int id, float x, std::initializer_list<int> enemies)
{
    return Element("ScrollBlocker", Common(id, "RightScrollBlocker", x, 0, 0, 0, 50) + List("Enemies", enemies));
}

std::string Cop(int id, float x)
{
    return Element("Enemy", Common(id, "RiotCop", x, -200, 0, 0, 0.75f) + List("ToSpawnOnDeath", {}) +
                                Leaf("Weapon", "0"));
}
} // namespace

// Until the level scripts exist, the end of a scene of the level list takes the heroes to the next one: a
// hero in an end trigger's zone, or at the right blocker that waits for nobody, once no enemy stands.
TEST(BrLevelSceneEnd, AHeroAtTheEndWithEveryEnemyDownGoesOnToTheNextScene)
{
    BrSceneEndApp app;
    BrLevel* level = app.GetLevel();
    level->LoadScene(0, 0);
    app.Play("E1", EndTrigger(1, "0102End", 500) + Cop(2, 200));
    BrEnemy* cop = BrEnemy::GetInstances().at(0);
    cop->SetCurrentHitPoints(20);

    struct Case
    {
        float x, y;
        int copHitPoints;
        bool asked;
    };
    Case const cases[] = {
        {500, -200, 20, false}, // an enemy still stands
        {300, -200, 0, false},  // short of the zone
        {500, -360, 0, false},  // below it
        {630, -100, 0, true},   // its edge, a hero's half width beside it
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.x);
        cop->SetCurrentHitPoints(c.copHitPoints);
        app.HeroAt(c.x, c.y);
        level->UpdateSceneEnd();
        EXPECT_EQ(app.LoadingScreenScene(), c.asked ? "E2" : "");
    }
    EXPECT_EQ(level->GetCurrentLevelScene(), 1u);
    // The scene being left asks nothing more.
    level->UpdateSceneEnd();
    EXPECT_EQ(level->GetCurrentLevelScene(), 1u);
}

TEST(BrLevelSceneEnd, TheBlockerThatClosesTheStreetEndsAScene)
{
    BrSceneEndApp app;
    BrLevel* level = app.GetLevel();
    level->LoadScene(0, 0);
    // A blocker that waits for an enemy is no end; the one that waits for nobody is.
    app.Play("E1", Blocker(1, 300, {2}) + Cop(2, -300) + Blocker(3, 900, {}));
    BrEnemy::GetInstances().at(0)->SetCurrentHitPoints(0);
    app.HeroAt(400, -200);
    level->UpdateSceneEnd();
    EXPECT_EQ(app.LoadingScreenScene(), "");
    app.HeroAt(720, -200);
    level->UpdateSceneEnd();
    EXPECT_EQ(app.LoadingScreenScene(), "E2");
}

TEST(BrLevelSceneEnd, TheLastSceneAndScenesLoadedByNameStay)
{
    BrSceneEndApp app;
    BrLevel* level = app.GetLevel();
    // The last scene of the last level: nothing follows.
    level->LoadScene(0, 1);
    app.Play("E2", EndTrigger(1, "0103End", 0));
    app.HeroAt(0, -200);
    level->UpdateSceneEnd();
    EXPECT_EQ(app.LoadingScreenScene(), "");
    EXPECT_EQ(level->GetCurrentLevelScene(), 1u);
    // A scene the list does not name where the level stands.
    level->LoadScene(0, 0);
    app.Play("Other", EndTrigger(1, "0102End", 0));
    app.HeroAt(0, -200);
    level->UpdateSceneEnd();
    EXPECT_EQ(app.LoadingScreenScene(), "");
    // A trigger that is no end script.
    app.Play("E1", EndTrigger(1, "0101Doze", 0));
    app.HeroAt(0, -200);
    level->UpdateSceneEnd();
    EXPECT_EQ(app.LoadingScreenScene(), "");
}

// An enemy type that no part of the game builds yet is kept as its element, never in play: a blocker that
// waits for it alone lets the heroes through.
TEST(BrLevelSceneEnd, ABlockerIsNotHeldByEnemiesTheGameDoesNotBuildYet)
{
    BrSceneEndApp app;
    app.Play("E1", Element("Enemy", Common(1, "Davaze", 200, -200) + List("ToSpawnOnDeath", {}) +
                                        Leaf("Weapon", "0")) +
                       Blocker(2, 300, {1}) + Cop(3, 100) + Blocker(4, 400, {1, 3}));
    BrEnemy::GetInstances().at(0)->SetCurrentHitPoints(30);
    app.RunFor(0.2f);
    std::vector<BrScrollBlocker*> blockers;
    for (unsigned int i = 0; i < app.GetWorldRoot()->GetChildCount(); ++i)
        if (auto* blocker = dynamic_cast<BrScrollBlocker*>(app.GetWorldRoot()->GetChild(i)))
            blockers.push_back(blocker);
    ASSERT_EQ(blockers.size(), 2u);
    EXPECT_TRUE(blockers[0]->GetAllEnemiesDown());
    // Beside a riot cop still standing it waits for him.
    EXPECT_FALSE(blockers[1]->GetAllEnemiesDown());
}
