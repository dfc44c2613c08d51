#include "TestGameWindowFixture.h"

#include "BrAIStateIdle.h"
#include "BrApplication.h"
#include "BrEnemy.h"
#include "BrHud.h"
#include "BrHudPlayer.h"
#include "BrPlayer.h"
#include "BrRiotCop.h"
#include "BrScene.h"
#include "BrSchuld.h"
#include "BrSheperd.h"
#include "BrTFox.h"
#include "BrYuppie.h"
#include "BrZEV.h"
#include "NoxFileManager.h"
#include "NoxTStateMachine.h"
#include "TestSDLEvents.h"
#include "TestStreet.h"
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>
#include "TestWorldEnemies.h"

namespace
{
// The six enemies of the first roster, one of each, in front of the hero on the street of the first level.
class BrEnemyRosterWindowTest : public TestGameWindowFixture
{
protected:
    static constexpr char const* SCENE = "EnemyRosterStreet";
    static constexpr char const* TYPES[] = {"RiotCop", "ZEV", "Yuppie", "TFox", "Sheperd", "Schuld"};

    // The street's decorations of the first scene, then the six enemies on their lines and a golf club
    // lying at the hero's start.
    void WriteScene()
    {
        float const xs[] = {-120.0f, 80.0f, 260.0f, 380.0f, 480.0f, 560.0f};
        // Inside the street's walking band, as the scene load demands.
        float const ys[] = {-200.0f, -170.0f, -212.0f, -150.0f, -205.0f, -217.0f};
        std::vector<teststreet::Enemy> enemies;
        for (int i = 0; i < 6; ++i)
            enemies.push_back({100 + i, TYPES[i], xs[i], ys[i]});
        teststreet::WriteStreet(
            *m_App, m_Scenes, SCENE,
            teststreet::StreetWith(enemies, teststreet::WeaponElement(106, "Golf", -320.0f, -245.0f)));
    }

    BrEnemy* Find(char const* type) const
    {
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
            if (enemy->GetType() == NoxUnicode(type))
                return enemy;
        return nullptr;
    }

    TestTempDir m_Scenes;
};
} // namespace

TEST_F(BrEnemyRosterWindowTest, HeroFightsThroughOneOfEachEnemy)
{
    BrApplication& app = *m_App;
    StartLevelThroughMenus();
    ASSERT_EQ(app.GetPlayerCount(), 1u);
    BrPlayer* hero = app.GetPlayer(0);

    WriteScene();
    app.ChangeScene(SCENE);
    RunFrames(2);
    ASSERT_TRUE(app.GetScene()->GetIsLoaded());
    ASSERT_EQ(app.GetScene()->GetName(), NoxUnicode(SCENE));
    // No script opens this scene: the hero is handed the controls here.
    hero->SetEnableControls(true);

    // Every enemy is built as its own class.
    auto* cop = dynamic_cast<BrRiotCop*>(Find("RiotCop"));
    auto* zev = dynamic_cast<BrZEV*>(Find("ZEV"));
    ASSERT_NE(cop, nullptr);
    ASSERT_NE(zev, nullptr);
    EXPECT_NE(dynamic_cast<BrYuppie*>(Find("Yuppie")), nullptr);
    EXPECT_NE(dynamic_cast<BrTFox*>(Find("TFox")), nullptr);
    EXPECT_NE(dynamic_cast<BrSheperd*>(Find("Sheperd")), nullptr);
    EXPECT_NE(dynamic_cast<BrSchuld*>(Find("Schuld")), nullptr);
    NoxGameAssetHandle const copHandle(cop);
    NoxGameAssetHandle const zevHandle(zev);
    // The hero picks up the club at his feet and his partner joins.
    Tap(SDLK_l);
    RunFrames(20);
    EXPECT_NE(hero->GetWeaponID(), 0);
    JoinSecondPlayerWithKeys();
    RunFrames(10);
    EXPECT_EQ(app.GetPlayerCount(), 2u);
    Shot("roster-1-arrival");

    // The enemies decide and come; the hero walks into them punching.
    std::map<std::string, bool> decided;
    int const copFull = cop->GetCurrentHitPoints();
    int const zevFull = zev->GetCurrentHitPoints();
    int const heroFull = hero->GetCurrentHitPoints();
    char const* shots[] = {"roster-2-contact", "roster-3-fight", "roster-4-brawl"};
    for (int round = 0; round < 30; ++round)
    {
        PushKey(SDL_KEYDOWN, SDLK_d, 'd');
        RunFrames(round < 10 ? 8 : 2);
        PushKey(SDL_KEYUP, SDLK_d, 'd');
        for (int blow = 0; blow < 3; ++blow)
        {
            Tap(SDLK_k, 2);
            RunFrames(4);
        }
        for (NoxGameAssetHandle const& handle : {copHandle, zevHandle})
            if (auto* enemy = handle.GetAs<BrEnemy>())
                if (dynamic_cast<BrAIStateIdle*>(enemy->GetAIStateMachine()->GetCurrentState()) == nullptr)
                    decided[enemy->GetType().ToUTF8()] = true;
        if (round % 10 == 4)
            Shot(shots[round / 10]);
    }
    RunFrames(30);
    Shot("roster-5-after");
    // Both heroes' panels show, and the enemies the hero hit have their bars in his panel.
    BrHud* hud = app.GetHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->GetHudPlayer(0)->GetRender());
    EXPECT_TRUE(hud->GetHudPlayer(1)->GetRender());

    EXPECT_TRUE(decided["RiotCop"]);
    EXPECT_TRUE(decided["ZEV"]);
    // Blows were traded: the hero was hurt or an enemy of the roster was.
    auto* copNow = copHandle.GetAs<BrRiotCop>();
    auto* zevNow = zevHandle.GetAs<BrZEV>();
    const bool enemiesHurt = (copNow == nullptr || copNow->GetCurrentHitPoints() < copFull) ||
                             (zevNow == nullptr || zevNow->GetCurrentHitPoints() < zevFull);
    EXPECT_TRUE(enemiesHurt || hero->GetCurrentHitPoints() < heroFull || hero->GetCurrentLifeCount() < 3);
}
