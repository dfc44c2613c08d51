#include "TestGameWindowFixture.h"

#include "BrAIStateJuniorEvade.h"
#include "BrAIStateJuniorPanic.h"
#include "BrApplication.h"
#include "BrCharacterStateJuniorSpecial.h"
#include "BrEnemyDesc.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrJunior.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "BrSceneRegistry.h"
#include "NoxFileManager.h"
#include "NoxGameAssetHandle.h"
#include "NoxMessage.h"
#include "NoxMessageManager.h"
#include "NoxTStateMachine.h"
#include "TestStreet.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include "TestWorldEnemies.h"

namespace
{
// A FratBoy for a build that has none of its own: it stands, takes the standard hits and holds the hero the
// test hands it.
class StandInFratBoy : public BrEnemy
{
public:
    // The base class handles each message first; the same message then goes to the roster with the
    // standard hit rows.
    void HandleMessage(NoxMessage* message) override
    {
        BrEnemy::HandleMessage(message);
        BrEnemyRoster::HandleHit(this, message, BrEnemyHitReception::StandardRows());
    }
    BrPlayer* GetGrabbedPlayer() const override { return held.GetAs<BrPlayer>(); }
    // Setting this handle is the whole grab: GetGrabbedPlayer reports whatever it refers to, and
    // the hero himself is not touched.
    NoxGameAssetHandle held;
};

// Junior, who no scene file holds (the level scripts bring him), in a street with two FratBoys and a hero.
class BrJuniorWindowTest : public TestGameWindowFixture
{
protected:
    static constexpr char const* SCENE = "JuniorStreet";
    static constexpr char const* FRATBOYS[] = {"FratBoy", "FratBoy2"};

    void WriteScene()
    {
        teststreet::WriteStreet(*m_App, m_Scenes, SCENE,
                                teststreet::StreetWith({{4100, "Junior", 350.0f, -150.0f},
                                                        {4101, FRATBOYS[0], -80.0f, -200.0f},
                                                        {4102, FRATBOYS[1], 120.0f, -210.0f}}));
    }

    // Plain stand-ins where the build has no FratBoy class of its own.
    void RegisterStandIns()
    {
        // Call this before ChangeScene, so that the types are known when the street's enemies are
        // created. A type the registry already knows keeps its own class.
        BrSceneRegistry& registry = m_App->GetScene()->GetRegistry();
        for (char const* type : FRATBOYS)
            if (registry.Find(NoxUnicode(BrNames::SCENE_ENEMY), NoxUnicode(type)) == nullptr)
            {
                BrEnemyRoster::RegisterEnemy<StandInFratBoy>(*m_App->GetScene(), type);
                m_StandIns = true;
            }
    }

    BrEnemy* Find(char const* type) const
    {
        // Gives the first enemy whose type equals the whole name, so "FratBoy" does not find
        // "FratBoy2"; null when there is none.
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
            if (enemy->GetType() == NoxUnicode(type))
                return enemy;
        return nullptr;
    }

    void Send(NoxGameAsset* from, NoxGameAsset* to, char const* message)
    {
        m_App->GetMessageManager()->SendMessage(from, to, NoxUnicode(message), nullptr, 0);
    }

    TestTempDir m_Scenes;
    bool m_StandIns = false;
};
} // namespace

TEST_F(BrJuniorWindowTest, JuniorEvadesStrikesAHeldHeroAndPanicsAlone)
{
    BrApplication& app = *m_App;
    StartLevelThroughMenus();
    ASSERT_EQ(app.GetPlayerCount(), 1u);
    BrPlayer* hero = app.GetPlayer(0);
    RegisterStandIns();
    WriteScene();
    app.ChangeScene(SCENE);
    RunFrames(2);
    ASSERT_TRUE(app.GetScene()->GetIsLoaded());
    hero->SetEnableControls(true);

    // The cast yields null both when no Junior was found and when the enemy is of another class,
    // so one assertion covers both.
    auto* junior = dynamic_cast<BrJunior*>(Find("Junior"));
    ASSERT_NE(junior, nullptr);
    BrEnemy* first = Find(FRATBOYS[0]);
    BrEnemy* second = Find(FRATBOYS[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    RunFrames(30);
    EXPECT_NE(dynamic_cast<BrAIStateJuniorEvade*>(junior->GetAIStateMachine()->GetCurrentState()), nullptr);
    Shot("junior-1-evade");

    // A FratBoy holds the hero: Junior comes round behind him and strikes.
    if (m_StandIns)
    {
        static_cast<StandInFratBoy*>(first)->held = NoxGameAssetHandle(hero);
        int const heroFull = hero->GetCurrentHitPoints();
        bool struck = false;
        // Looks after every single frame and stops at the first sight of the special attack; the
        // limit of 600 frames keeps a Junior who never strikes from hanging the test.
        for (int i = 0; i < 600 && !struck; ++i)
        {
            RunFrames(1);
            struck = dynamic_cast<BrCharacterStateJuniorSpecial*>(
                         junior->GetStateMachine()->GetCurrentState()) != nullptr;
        }
        EXPECT_TRUE(struck) << "Junior's special attack on the held hero";
        RunFrames(6);
        Shot("junior-2-special");
        // Seeing the state only shows that the attack has begun; the hero's loss is checked 46
        // frames later, after 6 + 40.
        RunFrames(40);
        EXPECT_LT(hero->GetCurrentHitPoints(), heroFull);
        // Ends the grab before the FratBoys are struck, so the last stage starts with nobody held.
        static_cast<StandInFratBoy*>(first)->held = NoxGameAssetHandle();
    }

    // Both FratBoys down: he stands alone, panics, and is there to be beaten.
    for (BrEnemy* fratBoy : {first, second})
    {
        // With one hit point left, a single hit that costs anything is enough, whatever its power.
        fratBoy->SetCurrentHitPoints(1);
        Send(hero, fratBoy, BrNames::MSG_HIT_RAZAD_SPECIAL_HARD);
    }
    bool panics = false;
    for (int i = 0; i < 300 && !panics; ++i)
    {
        RunFrames(1);
        panics =
            dynamic_cast<BrAIStateJuniorPanic*>(junior->GetAIStateMachine()->GetCurrentState()) != nullptr;
    }
    EXPECT_TRUE(panics);
    RunFrames(10);
    EXPECT_TRUE(junior->IsGrabbable());
    Shot("junior-3-panic");
    junior->SetCurrentHitPoints(1);
    Send(hero, junior, BrNames::MSG_HIT_RAZAD_SPECIAL_HARD);
    // The knock-out is not expected at once: he gets 60 frames after the hit to go down and report
    // it.
    RunFrames(60);
    EXPECT_TRUE(junior->HasSentKO());
    Shot("junior-4-down");
    if (m_StandIns)
        for (char const* type : FRATBOYS)
            app.GetScene()->GetRegistry().Unregister(BrNames::SCENE_ENEMY, NoxUnicode(type));
}
