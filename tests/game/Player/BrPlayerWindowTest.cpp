#include "BrApplication.h"
#include "TestGameWindowFixture.h"

#include "BrMainMenu.h"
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

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
// The whole game on the test X server, from its first screen, driven by key events on SDL's queue.
class BrPlayerWindowTest : public TestGameWindowFixture
{
protected:
    void Tap(SDLKey key, int heldFrames = 2)
    {
        PushKey(SDL_KEYDOWN, key, 0);
        RunFrames(heldFrames);
        PushKey(SDL_KEYUP, key, 0);
        RunFrames(1);
    }

    // A picture of the X server's screen, kept when SHOTS_DIR names a folder.
    void Shot(char const* name)
    {
        char const* folder = std::getenv("SHOTS_DIR");
        if (folder == nullptr)
            return;
        std::string const command = "import -window root " + std::string(folder) + "/" + name + ".png";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

};
} // namespace

TEST_F(BrPlayerWindowTest, StartKeysBringTheHeroesIntoTheFirstSceneAndTheyWalk)
{
    BrApplication& app = *m_App;
    RunFrames(60);
    Shot("1-title");
    EXPECT_EQ(app.GetPlayerCount(), 0u);

    Tap(SDLK_RETURN);
    RunFrames(60);
    ASSERT_EQ(app.GetPlayerCount(), 1u);
    BrPlayer* first = app.GetPlayer(0);
    // The hero the profile names (the new profile's choice).
    NoxUnicode const named = app.GetCurrentProfile()->GetPlayerCharName(0);
    EXPECT_EQ(first->GetType(), named.Length() != 0 ? named : NoxUnicode("Razad"));
    EXPECT_TRUE(app.GetScene()->GetIsLoaded());
    EXPECT_TRUE(first->GetEnableControls());
    Shot("2-level");

    float const startX = first->GetPosition().GetX();
    PushKey(SDL_KEYDOWN, SDLK_d, 'd');
    RunFrames(30);
    PushKey(SDL_KEYUP, SDLK_d, 'd');
    RunFrames(2);
    EXPECT_GT(first->GetPosition().GetX(), startX + 50.0f);
    EXPECT_GT(first->GetDirection().GetX(), 0.0f);
    Shot("3-walked-right");

    Tap(SDLK_k);
    Tap(SDLK_j);
    RunFrames(20);

    Tap(SDLK_KP_ENTER);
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
