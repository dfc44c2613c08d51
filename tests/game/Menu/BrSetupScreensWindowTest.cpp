/*
 * Drives the game through its menus with simulated keys and checks the game that comes out: mode,
 * players, heroes, scene, continues, friendly fire and clock. The tests share one path: they go
 * from the logo to mode selection, and all but the biography test then make the menu choices and
 * wait for play before reading the profile, players and scene. Those reads depend on that wait,
 * because it holds until a scene is loaded and a player exists. Screenshots are taken along the
 * way, while the checks themselves read game state and label text.
 */
#include "BrApplication.h"
#include "TestGameWindowFixture.h"

#include "BrHud.h"
#include "BrLevel.h"
#include "BrMainMenuStateCharacterBiosScreen.h"
#include "BrMainMenuStateGameOverScreen.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "NoxLabel.h"
#include "NoxTimer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace
{
// Games of each mode set up through the real menus with the keyboard only, from the logo screen on.
class BrSetupScreensWindowTest : public TestGameWindowFixture
{
protected:
    // Logo, languages, notice and the start screen's play button, all with keys.
    void ReachModeSelectionWithKeys()
    {
        // Each key waits for its screen to be shown, so a slow transition can't send it to the
        // previous screen. ASSERT_TRUE returns from the function it stands in, which is why these
        // helpers return void.
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateLogoScreen>());
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateLanguagesScreen>());
        TapKey(SDLK_RETURN); // the first language: English
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateDisclaimerScreen>());
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateProfileScreen>());
        CreateAndSelectProfileWithKeys("Tester");
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
        TapKey(SDLK_RETURN); // play, the first button
    }

    void RunUntilPlay()
    {
        ASSERT_TRUE(RunUntil(
            [this]
            {
                // The predicate also acts: it dismisses a story screen whenever a poll finds one,
                // and a mode without one simply passes through.
                if (Shows<BrMainMenuStateStoryScreen>())
                    TapKey(SDLK_ESCAPE);
                // The idle screen alone isn't enough. The order matters too: the scene is only
                // asked about once the menu is idle.
                return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() &&
                       m_App->GetPlayerCount() > 0;
            },
            600, 0.05))
            << "play";
    }

    std::function<void(char const*)> ShotEach(std::string const& prefix)
    {
        // The prefix is captured by copy because the returned function outlives the parameter.
        // With "setup-story-" and a screen called "mode", the shot is "setup-story-mode". It also
        // holds this, so it must not outlive the fixture.
        return [this, prefix](char const* screen) { Shot((prefix + screen).c_str()); };
    }
};
} // namespace

TEST_F(BrSetupScreensWindowTest, AOnePlayerStoryOnHard)
{
    ReachModeSelectionWithKeys();
    // The first argument picks the mode: 0 ends in story here, 1 in survival and 2 in time attack
    // in the tests below. The third is the number of players asked for.
    SetUpGameWithKeys(0, DIFFICULTY_HARD, 1, NoxUnicode("Zerido"), ShotEach("setup-story-"));
    RunUntilPlay();
    BrProfile* profile = m_App->GetCurrentProfile();
    EXPECT_EQ(profile->GetGameMode(), GAME_MODE_STORY);
    EXPECT_EQ(profile->GetDifficulty(), DIFFICULTY_HARD);
    EXPECT_EQ(profile->GetContinueCount(), 3u);
    EXPECT_TRUE(m_App->GetFriendlyFire());
    // Fatal, unlike the checks around it, because the next line indexes player 0.
    ASSERT_EQ(m_App->GetPlayerCount(), 1u);
    EXPECT_EQ(m_App->GetPlayer(0)->GetType(), "Zerido");
    EXPECT_EQ(m_App->GetScene()->GetName(), "L1S1");
    WatchTheOpening();
    // Checked only after the opening has been watched, when the hero should be under the player's
    // control.
    EXPECT_TRUE(m_App->GetPlayer(0)->GetEnableControls());
    m_App->Draw(); // the opening went undrawn
    Shot("setup-story-play");
    // The second player drops in from play.
    Tap(SDLK_KP_ENTER);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateDropInScreen>());
    Shot("setup-dropin");
    // The same key that opened the drop-in screen also confirms it, with the hero choice left
    // untouched.
    Tap(SDLK_KP_ENTER);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateIdle>());
    ASSERT_EQ(m_App->GetPlayerCount(), 2u);
    EXPECT_EQ(m_App->GetPlayer(1)->GetType(), "Razad") << "the first hero Zerido leaves free";
}

TEST_F(BrSetupScreensWindowTest, ATimeAttackKeepsOnePlayerAndStartsOnItsFirstScene)
{
    ReachModeSelectionWithKeys();
    // Two players are asked for on purpose, so that the count of 1 checked below shows the mode
    // overriding the choice.
    SetUpGameWithKeys(2, 0, 2, NoxUnicode("Dozi"), ShotEach("setup-timeattack-"));
    // The loading screen has to be caught before RunUntilPlay, which would run straight past it.
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateLoadingScreen>()) << "the loading screen";
    Shot("setup-timeattack-loading");
    RunUntilPlay();
    BrProfile* profile = m_App->GetCurrentProfile();
    EXPECT_EQ(profile->GetGameMode(), GAME_MODE_TIME_ATTACK);
    EXPECT_EQ(m_App->GetPlayerCount(), 1u) << "time attack takes one player";
    EXPECT_EQ(m_App->GetScene()->GetName(), "L1S3") << "level 1 starts on its third scene";
    EXPECT_FLOAT_EQ(profile->GetTimer()->GetTimeLimit(), 60.0f);
    EXPECT_FALSE(m_App->GetFriendlyFire());
    Shot("setup-timeattack-play");
}

// The clock runs in the corner while the hero plays, and at its limit the run ends in the game over, which
// tells the hero's score and the time played.
TEST_F(BrSetupScreensWindowTest, ATimeAttackEndsInTheGameOverWhenItsClockRunsOut)
{
    ReachModeSelectionWithKeys();
    SetUpGameWithKeys(2, 0, 1, NoxUnicode("Zerido"));
    RunUntilPlay();
    BrProfile* profile = m_App->GetCurrentProfile();
    NoxTimer* clock = profile->GetTimer();
    ASSERT_NE(clock, nullptr);
    // Nobody may end the run before the clock does.
    m_App->GetPlayer(0)->SetInvincible(1000.0f, false);
    RunFrames(200, 0.05);
    // 200 frames of 0.05 make about 10 seconds, so the bound of 5 leaves room for a clock that
    // starts late.
    EXPECT_GT(clock->GetCurrentSeconds(), 5.0f) << "the clock runs in play";
    ASSERT_NE(m_App->GetHud(), nullptr);
    EXPECT_TRUE(m_App->GetHud()->GetTimeLabel()->GetRender()) << "the clock is shown";
    Shot("timeattack-clock");
    // Read while the run is still on, to compare with the label afterwards; the match relies on
    // the score not changing during the wait.
    int const score = m_App->GetPlayer(0)->GetScore();
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateGameOverScreen>(1400)) << "the game over at the limit";
    // The margin allows for rounding: with a limit of 60 the clock must read at least 59.9.
    EXPECT_GE(clock->GetCurrentSeconds(), clock->GetTimeLimit() - 0.1f);
    auto* over = dynamic_cast<BrMainMenuStateGameOverScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    ASSERT_NE(over, nullptr);
    ASSERT_NE(over->GetScoreLabel(), nullptr);
    EXPECT_EQ(over->GetScoreLabel()->GetText().ToUTF8(), "SCORE: " + std::to_string(score));
    ASSERT_NE(over->GetTimeLabel(), nullptr);
    // The expected text is built from the limit and not from the clock's reading, so the screen
    // must show the full limit as the time played.
    EXPECT_EQ(over->GetTimeLabel()->GetText().ToUTF8(),
              "Time played: " + BrHud::FormatTime(clock->GetTimeLimit()).ToUTF8());
    EXPECT_TRUE(over->GetTimeLabel()->GetRender());
    Shot("timeattack-gameover");
    // Once a press leaves, the screen names the keys.
    RunFrames(60, 0.05);
    ASSERT_NE(over->GetLeaveHint(), nullptr);
    EXPECT_EQ(over->GetLeaveHint()->GetText().ToUTF8(), "Press a key or a button to go on");
    Shot("timeattack-gameover-keys");
}

TEST_F(BrSetupScreensWindowTest, ATwoPlayerSurvivalStartsWithoutItsArenaAndGoesOn)
{
    ReachModeSelectionWithKeys();
    SetUpGameWithKeys(1, 0, 2, NoxUnicode("Zerido"), ShotEach("setup-survival-"));
    RunUntilPlay();
    BrProfile* profile = m_App->GetCurrentProfile();
    EXPECT_EQ(profile->GetGameMode(), GAME_MODE_SURVIVAL);
    ASSERT_EQ(m_App->GetPlayerCount(), 2u);
    // Both heroes are checked because the second player already holds one while the first is still
    // choosing.
    EXPECT_EQ(m_App->GetPlayer(0)->GetType(), "Zerido")
        << "player 1's right key passes the hero player 2 holds";
    EXPECT_EQ(m_App->GetPlayer(1)->GetType(), "Razad") << "the hero the second player holds on entry";
    EXPECT_TRUE(m_App->GetFriendlyFire());
    EXPECT_EQ(profile->GetContinueCount(), 0u);
    EXPECT_TRUE(m_App->GetScene()->GetIsLoaded()) << "the arena is not built yet: the first scene stands in";
    Shot("setup-survival-play");
}

TEST_F(BrSetupScreensWindowTest, TheBiographiesScrollWhenEnteredByHand)
{
    ReachModeSelectionWithKeys();
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateModeSelectScreen>());
    // The screen is created here rather than reached by keys, and the pointer is kept because
    // scrolling is driven through it below.
    auto* bios = new BrMainMenuStateCharacterBiosScreen(m_App->GetMainMenu());
    m_App->GetMainMenu()->ChangeScreen(bios, 10000.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateCharacterBiosScreen>());
    Shot("setup-bios");
    bios->SetScrollDirection(1.0f);
    RunFrames(60, 0.05);
    // Zero stops the scrolling, so the second shot shows where 60 frames at direction 1 have
    // brought the text.
    bios->SetScrollDirection(0.0f);
    Shot("setup-bios-scrolled");
    // Escape leads to the start screen, not back to the mode selection that was showing before.
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
}
