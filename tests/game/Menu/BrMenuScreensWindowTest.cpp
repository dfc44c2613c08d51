#include "BrButton.h"
#include "BrHud.h"
#include "BrHudPlayer.h"
#include "BrMainMenuStateContinueScreen.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateGameOverScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "NoxLabel.h"
#include "NoxRenderer.h"
#include "TestGameWindowFixture.h"
#include "TestTGA.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
class BrMenuScreensWindow : public TestGameWindowFixture
{
protected:
    // The frame as drawn, bottom row first; written as "<name>.tga" into NOX_MENU_SHOTS when it is set.
    std::vector<unsigned char> Shot(char const* name)
    {
        RunFrames(1);
        NoxRenderer* renderer = m_App->GetRenderer();
        unsigned int const width = renderer->GetViewportWidth();
        unsigned int const height = renderer->GetViewportHeight();
        m_App->GetRenderer()->PreRender();
        m_App->RenderWorld();
        m_App->RenderHUD();
        std::vector<unsigned char> frame(static_cast<size_t>(width) * height * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA, GL_UNSIGNED_BYTE,
                     frame.data());
        if (char const* folder = std::getenv("NOX_MENU_SHOTS"))
            testfiles::WriteTGA(std::string(folder) + "/" + name + ".tga", width, height, 32, frame);
        return frame;
    }

    // The last hero goes down for good.
    void KnockOutTheHero()
    {
        BrPlayer* hero = m_App->GetPlayer(0);
        ASSERT_NE(hero, nullptr);
        hero->SetCurrentLifeCount(0);
        hero->SetCurrentHitPoints(0);
        hero->KO();
    }
};
} // namespace

// The players' panels leave the screen while the pause box shows over the fight, and come back with play.
TEST_F(BrMenuScreensWindow, PauseInALevelStopsTheWorldAndEscapeResumesIt)
{
    StartLevelThroughMenus();
    NoxGameAsset* hud = m_App->GetHUDRoot();
    BrHudPlayer* panel = m_App->GetHud()->GetHudPlayer(0);
    ASSERT_EQ(panel->GetParent(), hud);
    ASSERT_TRUE(panel->GetRender());
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>()) << "the pause screen";
    EXPECT_TRUE(m_App->GetPaused());
    BrPlayer* hero = m_App->GetPlayer(0);
    NoxVector3D const stood = hero->GetPosition();
    RunFrames(30);
    EXPECT_FLOAT_EQ(hero->GetPosition().GetX(), stood.GetX());
    for (unsigned int i = 0; i < m_App->GetHud()->GetHudPlayerCount(); ++i)
        EXPECT_EQ(m_App->GetHud()->GetHudPlayer(i)->GetParent(), nullptr)
            << "panel " << i << " under the pause box";
    Shot("pause");
    TestShots::Take("pause-over-the-fight");
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateIdle>()) << "back in play";
    EXPECT_FALSE(m_App->GetPaused());
    EXPECT_EQ(panel->GetParent(), hud);
    EXPECT_TRUE(panel->GetRender());
    RunFrames(2);
    TestShots::Take("pause-resumed");
}

// The pause box opens and closes at once: no frame drawn between the level and the box, or between the box
// and the level again, is wholly black.
TEST_F(BrMenuScreensWindow, PausingAndResumingDrawNoBlackFrame)
{
    StartLevelThroughMenus();
    WatchTheOpening();
    // Frames as the game draws them, each read back, until the screen shows. A black frame may keep the
    // mouse pointer.
    auto watch = [this](char const* what, std::function<bool()> const& shown)
    {
        for (int frame = 0; frame < 30 && !shown(); ++frame)
        {
            std::vector<unsigned char> const pixels = DrawNextFrame();
            m_App->GetGameAssetManager()->CleanUp();
            size_t black = 0;
            for (size_t i = 0; i < pixels.size(); i += 4)
                black += std::max({pixels[i], pixels[i + 1], pixels[i + 2]}) < 8 ? 1 : 0;
            EXPECT_LT(black, pixels.size() / 4 / 2) << what << ": frame " << frame << " is black";
        }
        EXPECT_TRUE(shown()) << what;
    };
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, 0);
    watch("pausing", [this] { return Shows<BrMainMenuStatePauseScreen>(); });
    PushKey(SDL_KEYUP, SDLK_ESCAPE, 0);
    RunFrames(5);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, 0);
    watch("resuming", [this] { return Shows<BrMainMenuStateIdle>(); });
    PushKey(SDL_KEYUP, SDLK_ESCAPE, 0);
    RunFrames(1);
    EXPECT_FALSE(m_App->GetPaused());
}

TEST_F(BrMenuScreensWindow, ThePauseScreensReturnAsksAndLeadsToTheStartScreen)
{
    StartLevelThroughMenus();
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>());
    ClickHud(0.0f, -130.0f);
    auto* pause = dynamic_cast<BrMainMenuStatePauseScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->GetIsAskingYesNo()) << "the return button asks first";
    Shot("pause-question");
    ClickHud(-300.0f, -100.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>()) << "yes leads to the start screen";
    EXPECT_FALSE(m_App->GetPaused());
    EXPECT_FALSE(m_App->GetScene()->GetIsLoaded());
}

TEST_F(BrMenuScreensWindow, LosingTheLastHeroOffersAContinueThatRestartsTheLevel)
{
    StartLevelThroughMenus();
    BrProfile* profile = m_App->GetCurrentProfile();
    profile->SetDifficulty(DIFFICULTY_HARD);
    profile->SetContinueCount(1);
    KnockOutTheHero();
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateContinueScreen>()) << "the continue screen";
    Shot("continue");
    ClickHud(-300.0f, -100.0f);
    EXPECT_EQ(profile->GetContinueCount(), 0u);
    EXPECT_TRUE(profile->GetUseContinue());
    ASSERT_TRUE(RunUntil([this] {
        return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() && m_App->GetPlayerCount() > 0;
    }, 300, 0.05)) << "play again from the level's first scene";

    // No continue left on Hard: the next loss is the end of the game.
    KnockOutTheHero();
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateGameOverScreen>()) << "the game-over screen";
    Shot("game-over");
    TapKey(SDLK_SPACE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>()) << "a key leads back to the start screen";
    EXPECT_EQ(m_App->GetPlayerCount(), 0u);
}

TEST_F(BrMenuScreensWindow, TheCreditsScrollFromTheStartScreenAndEscapeReturns)
{
    StartLevelThroughMenus();
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>());
    ClickHud(0.0f, -130.0f);
    ClickHud(-300.0f, -100.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
    ClickHud(-215.0f, -192.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateCreditsScreen>()) << "the credits";
    RunUntil([] { return false; }, 120, 0.05);
    Shot("credits");
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
}
