/*
 * Plays the game in a window through its menus with mouse clicks and keys, waiting for each screen
 * before acting on it. Two tests go on into a level, in English and in French, and pass a callback
 * that looks at the screens on the way. The third takes the same road by hand as far as the start
 * screen and then works the question asked before quitting. Screens are found by the type of the
 * menu's current screen, so a pointer to one is fetched after the wait for it.
 */
#include "BrApplication.h"
#include "TestGameWindowFixture.h"

#include "BrButton.h"
#include "BrLocKit.h"
#include "BrMainMenuStatePopup.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "NoxLabel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
// The game from its logo screen, driven by the mouse and the keyboard through the real menus.
class BrMenuWindowTest : public TestGameWindowFixture
{
protected:
    // A picture of the X server's screen, kept when SHOTS_DIR names a folder (made when missing).
    static void Shot(std::string const& name) { TestShots::Take(name); }

    // Null when the current screen is of another type, so call it only where the start screen is
    // known to be shown.
    BrMainMenuStateStartScreen* StartScreen() const
    {
        return dynamic_cast<BrMainMenuStateStartScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    }
};
} // namespace

TEST_F(BrMenuWindowTest, APlayerGoesFromTheLogoThroughTheMenusIntoTheFirstLevelInEnglish)
{
    // The callback gets the name of the screen reached. The button's text is read at "start"
    // alone, because StartScreen() would give null on the others; the picture is taken on each
    // call.
    StartLevelThroughMenus(ENGLISH_BUTTON_Y,
                           [this](char const* screen)
                           {
                               if (std::string(screen) == "start")
                               {
                                   EXPECT_EQ(StartScreen()->GetPlayButton()->GetLabel()->GetText(), "Play");
                               }
                               Shot(std::string("menu-en-") + screen);
                           });
    EXPECT_EQ(m_App->GetLocKit()->GetCurrentLanguage(), LANGUAGE_ENGLISH);
    EXPECT_EQ(m_App->GetScene()->GetName(), "L1S1");
    ASSERT_EQ(m_App->GetPlayerCount(), 1u);
    WatchTheOpening();
    EXPECT_TRUE(m_App->GetPlayer(0)->GetEnableControls());
    EXPECT_FALSE(m_App->GetCursor(0)->GetRender()) << "no mouse cursor during play";
}

TEST_F(BrMenuWindowTest, TheFrenchButtonMakesTheMenusFrench)
{
    StartLevelThroughMenus(FRENCH_BUTTON_Y,
                           [this](char const* screen)
                           {
                               if (std::string(screen) == "start")
                               {
                                   // The same button as in the English run, so a different text
                                   // here shows that the choice of language reached the menu
                                   // screens.
                                   EXPECT_EQ(StartScreen()->GetPlayButton()->GetLabel()->GetText(), "Jouer");
                               }
                               Shot(std::string("menu-fr-") + screen);
                           });
    EXPECT_EQ(m_App->GetLocKit()->GetCurrentLanguage(), LANGUAGE_FRENCH);
    EXPECT_TRUE(m_App->GetScene()->GetIsLoaded());
}

TEST_F(BrMenuWindowTest, EscapeOnTheStartScreenAsksBeforeQuittingAndNoComesBackToTheSameScreen)
{
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateLogoScreen>());
    ClickHud(0.0f, 0.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateLanguagesScreen>());
    ClickHud(0.0f, ENGLISH_BUTTON_Y);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateDisclaimerScreen>());
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateProfileScreen>());
    CreateAndSelectProfile("Tester");
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
    BrMainMenuStateStartScreen* start = StartScreen();
    // Counted before the question opens and compared after it closes: a start screen that built
    // its widgets again on coming back would leave more children here.
    unsigned int const hudChildren = m_App->GetHUDRoot()->GetChildCount();

    // The pointer over a button moves the start screen's own pointer beside it, which stays hidden.
    PointAtHud(PLAY_BUTTON_X, PLAY_BUTTON_Y);
    RunFrames(1);
    EXPECT_FALSE(start->GetButtonCursor()->GetRender());
    EXPECT_EQ(start->GetButtonCursor()->GetPosition().GetY(), start->GetPlayButton()->GetPosition().GetY());

    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePopup>());
    Shot("menu-en-quit");
    auto* popup = dynamic_cast<BrMainMenuStatePopup*>(m_App->GetMainMenu()->GetCurrentScreen());
    EXPECT_EQ(popup->GetTitle(), m_App->GetLocKit()->GetText("LOC01303"));
    // The position is copied out first, because the click goes to a place on the screen and not to
    // the button object.
    NoxVector3D const no = popup->GetNoButton()->GetPosition();
    ClickHud(no.GetX(), no.GetY());
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
    EXPECT_EQ(StartScreen(), start) << "the same screen object comes back";
    EXPECT_EQ(m_App->GetHUDRoot()->GetChildCount(), hudChildren) << "and makes nothing new";
    EXPECT_TRUE(m_App->GetIsRunning());

    // Escape closes the question as No does; Left lit Yes, on the left, and Right No.
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePopup>());
    // Fetched again for this second question instead of reusing the pointer from the first one,
    // which has been closed since.
    popup = dynamic_cast<BrMainMenuStatePopup*>(m_App->GetMainMenu()->GetCurrentScreen());
    TapKey(SDLK_LEFT);
    Shot("quitbox");
    EXPECT_TRUE(popup->GetFocus().IsFocused(popup->GetYesButton()));
    TapKey(SDLK_RIGHT);
    EXPECT_TRUE(popup->GetFocus().IsFocused(popup->GetNoButton()));
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
    EXPECT_EQ(StartScreen(), start);
    EXPECT_TRUE(m_App->GetIsRunning());

    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePopup>());
    popup = dynamic_cast<BrMainMenuStatePopup*>(m_App->GetMainMenu()->GetCurrentScreen());
    NoxVector3D const yes = popup->GetYesButton()->GetPosition();
    // Yes requests no other screen, so nothing is waited for here: the running flag is what shows
    // the answer.
    ClickHud(yes.GetX(), yes.GetY());
    EXPECT_FALSE(m_App->GetIsRunning()) << "yes ends the game after the frame";
}
