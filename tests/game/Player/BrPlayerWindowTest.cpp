#include "BrApplication.h"
#include "TestGameWindowFixture.h"

#include "BrCharacterStateCoop.h"
#include "BrCharacterStateIdle.h"
#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrMainMenu.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "NoxClock.h"
#include "TestGLWindow.h"
#include "TestPaths.h"
#include "TestSDLEvents.h"
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include "TestWorldEnemies.h"

namespace
{
// The whole game on the test X server, from its first screen, driven by key events on SDL's queue.
class BrPlayerWindowTest : public TestGameWindowFixture
{
protected:
    // Player 1 goes through the menus and the first scene comes up with his hero.
    BrPlayer* StartGame()
    {
        StartLevelThroughMenus();
        WatchTheOpening();
        return m_App->GetPlayerCount() > 0 ? m_App->GetPlayer(0) : nullptr;
    }

    // Player 2 joins on his own start key.
    BrPlayer* JoinSecondPlayer()
    {
        JoinSecondPlayerWithKeys();
        RunFrames(10);
        return m_App->GetPlayerCount() > 1 ? m_App->GetPlayer(1) : nullptr;
    }

    BrObstacle* FindProp(char const* type) const
    {
        BrObstacle* found = nullptr;
        static_cast<BrWorld&>(*m_App).ForEach<BrObstacle>(
            [&](BrObstacle* prop)
            {
                if (found == nullptr && prop->GetType() == NoxUnicode(type))
                    found = prop;
            });
        return found;
    }

    // The opening's FratBoys stand still: this is about a prop, a jump and a team-up, not the fight (their
    // blows and grabs would take the keys' moves from the heroes).
    void StandTheEnemiesStill()
    {
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
            enemy->SetEnabled(false, false);
    }

    static bool IsIdle(BrPlayer* hero)
    {
        return dynamic_cast<BrCharacterStateIdle*>(hero->GetStateMachine()->GetCurrentState()) != nullptr;
    }

    static bool InCoop(BrPlayer* hero)
    {
        return dynamic_cast<BrCharacterStateCoop*>(hero->GetStateMachine()->GetCurrentState()) != nullptr;
    }
};
} // namespace

TEST_F(BrPlayerWindowTest, StartKeysBringTheHeroesIntoTheFirstSceneAndTheyWalk)
{
    BrApplication& app = *m_App;
    StartLevelThroughMenus(ENGLISH_BUTTON_Y,
                           [this](char const* screen)
                           {
                               if (std::string(screen) == "start")
                               {
                                   Shot("1-title");
                                   EXPECT_EQ(m_App->GetPlayerCount(), 0u);
                               }
                           });
    ASSERT_EQ(app.GetPlayerCount(), 1u);
    WatchTheOpening();
    BrPlayer* first = app.GetPlayer(0);
    // The hero the profile names (the new profile's choice).
    NoxUnicode const named = app.GetCurrentProfile()->GetPlayerCharName(0);
    EXPECT_EQ(first->GetType(), named.Length() != 0 ? named : NoxUnicode("Razad"));
    EXPECT_TRUE(app.GetScene()->GetIsLoaded());
    EXPECT_TRUE(first->GetEnableControls());
    Shot("2-level");

    float const startX = first->GetPosition().GetX();
    PushKey(SDL_KEYDOWN, SDLK_d, 'd');
    // The key pressed before a frame sets the hero going in that very frame.
    RunFrames(1);
    EXPECT_GT(first->GetVelocity().GetX(), 0.0f);
    EXPECT_GT(first->GetDirection().GetX(), 0.0f);
    RunFrames(29);
    PushKey(SDL_KEYUP, SDLK_d, 'd');
    RunFrames(2);
    EXPECT_GT(first->GetPosition().GetX(), startX + 50.0f);
    EXPECT_GT(first->GetDirection().GetX(), 0.0f);
    Shot("3-walked-right");

    Tap(SDLK_k);
    Tap(SDLK_j);
    RunFrames(20);

    JoinSecondPlayerWithKeys();
    RunFrames(10);
    ASSERT_EQ(app.GetPlayerCount(), 2u);
    BrPlayer* second = app.GetPlayer(1);
    EXPECT_EQ(second->GetType(), BrMainMenu::GetNextHero(first->GetType()));
    EXPECT_TRUE(second->GetEnableControls());
    float const secondX = second->GetPosition().GetX();
    PushKey(SDL_KEYDOWN, SDLK_LEFT, 0);
    RunFrames(20);
    PushKey(SDL_KEYUP, SDLK_LEFT, 0);
    RunFrames(2);
    EXPECT_LT(second->GetPosition().GetX(), secondX - 20.0f);
    Shot("4-two-heroes");
}

TEST_F(BrPlayerWindowTest, HeroCombosABinToPiecesJumpsAndTheTwoHeroesTeamUp)
{
    BrApplication& app = *m_App;
    BrPlayer* first = StartGame();
    ASSERT_NE(first, nullptr);
    StandTheEnemiesStill();

    // The bin at the end of the first screen: the hero walks up to it, facing it.
    BrObstacle* bin = FindProp("Poubelle");
    ASSERT_NE(bin, nullptr);
    NoxGameAssetHandle const binHandle(bin);
    RunFrames(2);
    float const lineOffset = bin->GetPerspectiveCollisionZone()->GetCentroid().GetY() -
                             first->GetPerspectiveCollisionZone()->GetCentroid().GetY();
    first->SetPosition(
        NoxVector3D(bin->GetPosition().GetX() - 300.0f, first->GetPosition().GetY() + lineOffset, 0.0f));
    RunFrames(2);
    // The street scrolls under the hero: distances, not places, tell how far he went.
    PushKey(SDL_KEYDOWN, SDLK_d, 'd');
    for (int i = 0; i < 240 && first->GetPosition().GetX() < bin->GetPosition().GetX() - 110.0f; ++i)
        RunFrames(1);
    PushKey(SDL_KEYUP, SDLK_d, 'd');
    RunFrames(10);
    EXPECT_LT(bin->GetPosition().GetX() - first->GetPosition().GetX(), 130.0f);
    float const fullHitPoints = bin->GetCurrentHitPoints();

    // Combos until it breaks.
    bool shotTaken = false;
    for (int blow = 0; blow < 60 && binHandle.Get() != nullptr && !bin->IsKO(); ++blow)
    {
        Tap(SDLK_k, 3);
        RunFrames(6);
        if (!shotTaken && bin->GetCurrentHitPoints() < fullHitPoints)
        {
            Shot("5-combo-on-bin");
            shotTaken = true;
        }
    }
    ASSERT_NE(binHandle.Get(), nullptr);
    EXPECT_TRUE(bin->IsKO());
    RunFrames(20);
    Shot("6-bin-broken");
    EXPECT_GT(first->GetScore(), 0);

    // A jump: up and back down on the same line.
    RunFrames(40);
    float const groundY = first->GetPosition().GetY();
    Tap(SDLK_j);
    float highest = groundY;
    for (int i = 0; i < 30; ++i)
    {
        RunFrames(1);
        highest = std::max(highest, first->GetPosition().GetY());
        if (i == 18)
            Shot("7-jump");
    }
    EXPECT_GT(highest, groundY + 60.0f);
    RunFrames(60);
    EXPECT_NEAR(first->GetPosition().GetY(), groundY, 1.0f);

    // Player 2 joins; the two stand face to face on one line and both press use within a second.
    BrPlayer* second = JoinSecondPlayer();
    ASSERT_NE(second, nullptr);
    StandTheEnemiesStill();
    RunFrames(30);
    second->SetPosition(first->GetPosition() + NoxVector3D(-90.0f, 0.0f, 0.0f));
    first->SetCurrentStamina(10);
    second->SetCurrentStamina(10);
    Tap(SDLK_a);     // player 1 turns to face his partner
    Tap(SDLK_RIGHT); // player 2 faces player 1
    int settle = 0;
    for (; settle < 120 && !(IsIdle(first) && IsIdle(second)); ++settle)
        RunFrames(1);
    ASSERT_LT(first->GetDirection().GetX(), 0.0f);
    ASSERT_GT(second->GetDirection().GetX(), 0.0f);
    Tap(SDLK_l);
    Tap(SDLK_KP3);
    bool teamedUp = false;
    for (int i = 0; i < 30 && !teamedUp; ++i)
    {
        RunFrames(1);
        teamedUp = InCoop(first) || InCoop(second);
    }
    EXPECT_TRUE(teamedUp);
    RunFrames(20);
    Shot("8-coop");
    EXPECT_LT(first->GetCurrentStamina() + second->GetCurrentStamina(), 20);
    // The attack ends and hands both heroes their controls back.
    for (int i = 0; i < 600 && (InCoop(first) || InCoop(second)); ++i)
        RunFrames(1);
    EXPECT_FALSE(InCoop(first));
    EXPECT_FALSE(InCoop(second));
    EXPECT_EQ(app.GetPlayerCount(), 2u);
}
