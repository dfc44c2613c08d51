/*
 * Drives the menus' start screen and its quit pop-up without a window loop. The fixture builds a
 * test application, opens the start screen and steps fades and updates by hand. Input then reaches
 * the menu as key events sent to it or as cursor calls made directly on a button, and the tests
 * read the result from the menu's pending screen, its current screen and the count of exits. A
 * switch asked for stays pending until the fades are finished and the menu updated, so a test
 * looks at the pending screen straight after the input and settles before it looks at the current
 * one. The pop-up cases that need a clean state build an application of their own.
 */
#include "BrMenuTestApplication.h"

#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateModeSelectScreen.h"
#include "BrMainMenuStateOptionsScreen.h"
#include "BrMainMenuStatePopup.h"
#include "BrMainMenuStateStartScreen.h"
#include "NoxCursor.h"
#include "NoxCursorDesc.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class BrStartScreenTest : public ::testing::Test
{
protected:
    BrStartScreenTest()
    {
        // Animations, profiles and texts are in place before the screen is created, as the first
        // test reads "Play" straight from its button.
        app.AddMenuAnimations();
        app.LoadProfiles();
        app.SetLanguage(LANGUAGE_ENGLISH, {{"LOC01209", "Play"}, {"LOC01303", "Quit?"}, {"LOC01501", "Yes"},
                                           {"LOC01502", "No"}});
        // The menu is handed the screen and the fixture never deletes it. start goes on naming
        // this one object, which is how tests tell a return to the same screen from the opening of
        // a new one.
        start = new BrMainMenuStateStartScreen(app.menu);
        app.menu->ChangeScreen(start, 10000.0f);
        Settle();
    }

    // Carries a pending switch through to its end. The ten rounds are a bound: a switch that never
    // ends leaves the loop and fails the test's next check instead of hanging the run. Updates of
    // zero seconds let the menu act without time passing.
    void Settle()
    {
        for (int i = 0; i < 10 && app.menu->IsChangingScreen(); ++i)
        {
            app.FinishFade();
            app.menu->Update(0.0f);
        }
        // The loop stops as soon as the menu no longer reports a switch, so a fade may still be
        // running on the new screen; it is finished here too.
        app.FinishFade();
        app.menu->Update(0.0f); // the frame that shows it: the keys pressed from now on answer it
    }

    // Goes through the menu's own event handling, so the current screen decides what the key does.
    // Without an argument it is a press; tests pass NOX_EVENT_KEY_UP for a release.
    void Escape(NoxInputEventType type = NOX_EVENT_KEY_DOWN)
    {
        app.menu->ProcessInputEvent(NoxKeyboardEvent(type, app.keyboard, NOX_KEY_ESCAPE, ""));
    }

    // Null while the current screen is no pop-up, so tests assert on it before they use it.
    BrMainMenuStatePopup* Popup() const { return dynamic_cast<BrMainMenuStatePopup*>(app.menu->GetCurrentScreen()); }

    // GoogleTest builds a new fixture for each test, so the exits counted here start afresh every
    // time.
    BrMenuTestApplication app;
    BrMainMenuStateStartScreen* start = nullptr;
};
} // namespace

TEST_F(BrStartScreenTest, TheScreenShowsItsButtonsAndAHiddenPointerThatFollowsTheHoveredButton)
{
    EXPECT_TRUE(start->IsA(BrMainMenuStateStartScreen::m_TypeID));
    EXPECT_TRUE(start->IsA(BrMainMenuState::m_TypeID));
    EXPECT_TRUE(start->IsA(BrMenuState::m_TypeID));
    EXPECT_FALSE(Popup() != nullptr && Popup()->IsA(BrMainMenuStateStartScreen::m_TypeID));
    EXPECT_EQ(start->GetPlayButton()->GetLabel()->GetText(), "Play");
    EXPECT_EQ(start->GetPlayButton()->GetPosition(), NoxVector3D(-365.0f, 174.0f, -0.1f));
    EXPECT_EQ(start->GetCreditsButton()->GetPosition(), NoxVector3D(-215.0f, -192.0f, -0.1f));
    EXPECT_EQ(start->GetQuitButton()->GetPosition(), NoxVector3D(-768.0f, -480.0f, -0.1f));
    BrGameAsset* pointer = start->GetButtonCursor();
    ASSERT_NE(pointer, nullptr);
    EXPECT_FALSE(pointer->GetRender());
    EXPECT_LT(app.HudIndexOf(start->GetBackground()), app.HudIndexOf(start->GetPlayButton()));

    // The handlers are called directly with no cursor, so no real pointer movement is needed to
    // hover the button.
    start->GetOptionsButton()->CursorEntered(nullptr);
    EXPECT_FALSE(pointer->GetRender()) << "hovering moves the pointer and leaves it hidden";
    EXPECT_EQ(pointer->GetPosition(), NoxVector3D(370.0f, -70.0f, -0.1f));
    start->GetOptionsButton()->CursorExit(nullptr);
    EXPECT_FALSE(pointer->GetRender());
}

TEST_F(BrStartScreenTest, EscapeAsksOnceAndNoComesBackToTheSameScreenWithoutMakingAnythingNew)
{
    // Taken before the question opens, to be compared once it is closed: the same button object
    // and the same number of HUD children show that nothing was rebuilt or left behind.
    unsigned int const children = app.GetHUDRoot()->GetChildCount();
    BrButton* play = start->GetPlayButton();
    Escape(NOX_EVENT_KEY_UP);
    EXPECT_FALSE(app.menu->IsChangingScreen()) << "a release does nothing";
    Escape();
    // The screen the first press asked for. A second press that made another pop-up would put a
    // different pointer here.
    BrMenuState* asked = app.menu->GetPendingScreen();
    Escape();
    EXPECT_EQ(app.menu->GetPendingScreen(), asked) << "the second press meets the pending switch";
    Settle();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetTitle(), "Quit?");
    EXPECT_FALSE(play->GetEnabled());
    // An index of -1 means the background is out of the HUD: the start screen is hidden while the
    // question stands, yet its objects live on for the return.
    EXPECT_EQ(app.HudIndexOf(start->GetBackground()), -1);

    Popup()->GetNoButton()->CursorPressedAndReleased(nullptr);
    // The way back has a fade speed of its own, a tenth of the 10000 that the fixture opens
    // screens with.
    EXPECT_FLOAT_EQ(app.menu->GetAbsoluteFadeSpeed(), 1000.0f);
    Settle();
    EXPECT_EQ(app.menu->GetCurrentScreen(), start);
    EXPECT_EQ(start->GetPlayButton(), play);
    EXPECT_TRUE(play->GetEnabled());
    EXPECT_EQ(play->GetMenu(), app.menu);
    EXPECT_EQ(app.GetHUDRoot()->GetChildCount(), children);
    EXPECT_EQ(app.exits, 0);
}

// Escape closes the question as No does: back to the start screen, the game kept; a release does nothing.
TEST_F(BrStartScreenTest, EscapeInTheQuitQuestionAnswersNo)
{
    Escape();
    Settle();
    ASSERT_NE(Popup(), nullptr);
    Escape(NOX_EVENT_KEY_UP);
    EXPECT_FALSE(app.menu->IsChangingScreen()) << "a release does nothing";
    Escape();
    // Compared with start itself and not just by type: a newly made start screen would fail here.
    EXPECT_EQ(app.menu->GetPendingScreen(), start);
    EXPECT_FLOAT_EQ(app.menu->GetAbsoluteFadeSpeed(), 1000.0f);
    Settle();
    EXPECT_EQ(app.menu->GetCurrentScreen(), start);
    EXPECT_EQ(app.exits, 0);
}

// The test application counts exits instead of ending the process, so the pop-up's handler runs on
// after the quit and the return to the start screen can be seen pending as well.
TEST_F(BrStartScreenTest, YesEndsTheProgramBeforeTheReturnIsAskedFor)
{
    Escape();
    Settle();
    ASSERT_NE(Popup(), nullptr);
    Popup()->GetYesButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(app.exits, 1);
    EXPECT_EQ(app.menu->GetPendingScreen(), start);
}

TEST_F(BrStartScreenTest, TheButtonsLeadToTheirScreens)
{
    start->GetOptionsButton()->CursorPressedAndReleased(nullptr);
    EXPECT_NE(dynamic_cast<BrMainMenuStateOptionsScreen*>(app.menu->GetPendingScreen()), nullptr);
    EXPECT_FLOAT_EQ(app.menu->GetAbsoluteFadeSpeed(), 10000.0f);
    Settle();
    auto* options = dynamic_cast<BrMainMenuStateOptionsScreen*>(app.menu->GetCurrentScreen());
    ASSERT_NE(options, nullptr);
    options->GetButton(BrMainMenuStateOptionsScreen::BUTTON_BACK)->CursorPressedAndReleased(nullptr);
    Settle();
    // Coming back from the options makes a new start screen, unlike the pop-up's return, so the
    // test goes on with the current screen and leaves start alone.
    auto* again = dynamic_cast<BrMainMenuStateStartScreen*>(app.menu->GetCurrentScreen());
    ASSERT_NE(again, nullptr) << "the options screen's back leads to a new start screen";

    again->GetPlayButton()->CursorPressedAndReleased(nullptr);
    EXPECT_NE(dynamic_cast<BrMainMenuStateModeSelectScreen*>(app.menu->GetPendingScreen()), nullptr);
}

TEST_F(BrStartScreenTest, TheCreditsButtonLeadsToTheCredits)
{
    start->GetCreditsButton()->CursorPressedAndReleased(nullptr);
    EXPECT_NE(dynamic_cast<BrMainMenuStateCreditsScreen*>(app.menu->GetPendingScreen()), nullptr);
}

TEST(BrMainMenuStatePopup, AnswersRunTheirCallbackThenGoBackAndNullsOnlyGoBack)
{
    BrMenuTestApplication app;
    app.AddMenuAnimations();
    app.LoadProfiles();
    // Both counters outlive the loop, so the numbers in cases are running totals. The first round
    // answers Yes and gives 1 and 0, the second answers No and gives 1 and 1, and the third has no
    // callbacks and leaves them at 1 and 1.
    int yes = 0;
    int no = 0;
    auto count = [](void* data) { ++*static_cast<int*>(data); };
    struct
    {
        bool withCallbacks;
        bool answerYes;
        int yes, no;
    } const cases[] = {{true, true, 1, 0}, {true, false, 1, 1}, {false, true, 1, 1}};
    for (auto const& c : cases)
    {
        // A new log for each round. The logged screen is entered once when it opens and once more
        // when the pop-up goes back, which makes the 2 expected below.
        BrScreenLog log;
        app.menu->ChangeScreen(new BrLoggedScreen(app.menu, log), 10000.0f);
        app.FinishFade();
        app.menu->Update(0.0f);
        app.FinishFade();
        // The unary plus turns the lambda, which captures nothing, into a plain function pointer,
        // so both sides of the choice can share a type with nullptr.
        auto* popup = new BrMainMenuStatePopup(app.menu, nullptr, c.withCallbacks ? +count : nullptr, &yes,
                                               c.withCallbacks ? +count : nullptr, &no, NoxUnicode());
        app.menu->ChangeScreen(popup, 10000.0f);
        app.FinishFade();
        app.menu->Update(0.0f);
        app.FinishFade();
        EXPECT_EQ(popup->GetTitle(), "Sans titre");
        EXPECT_EQ(popup->GetBackground(), nullptr) << "no background without its name";
        ASSERT_NE(popup->GetFrame(), nullptr);
        (c.answerYes ? popup->GetYesButton() : popup->GetNoButton())->CursorPressedAndReleased(nullptr);
        EXPECT_EQ(yes, c.yes);
        EXPECT_EQ(no, c.no);
        app.FinishFade();
        app.menu->Update(0.0f);
        EXPECT_EQ(log.entered, 2) << "back to the screen it was opened from";
        EXPECT_FALSE(popup->GetYesButton()->GetEnabled());
    }
    NoxUnicode const title("Sure?");
    // Never given to the menu: it lives on the stack and only its title and its triggers are
    // tried. With null callbacks the triggers must do nothing.
    BrMainMenuStatePopup titled(app.menu, &title, nullptr, nullptr, nullptr, nullptr, NoxUnicode("Menu_BoxTuto"));
    EXPECT_EQ(titled.GetTitle(), "Sure?");
    titled.TriggerOnYesCb();
    titled.TriggerOnNoCb();
    EXPECT_FALSE(app.menu->IsChangingScreen()) << "the triggers alone do not go back";
}

// The quit pop-up with the keys: nothing is lit as it opens; Yes stands on the left and No on the right, and
// a direction lights the answer on its side from the first press on, going no further than the last one; up
// and down first light No, and a confirm with nothing lit gives No, never the quit.
TEST_F(BrStartScreenTest, TheQuitPopUpsDirectionsLightTheAnswerOnTheirSideAndNothingLitKeepsTheGame)
{
    // Each row gives the keys pressed, the answer lit after them and whether a Return then quits.
    // Right then left lights No, then Yes, so the Return sets answer to 1; with no keys nothing is
    // lit and the Return sets it to 0.
    struct
    {
        std::vector<NoxKey> keys;
        char const* lit; // after the last arrow
        bool quits;
    } const cases[] = {
        {{NOX_KEY_RIGHT}, "No", false},
        {{NOX_KEY_LEFT}, "Yes", true},
        {{NOX_KEY_DOWN}, "No", false},
        {{NOX_KEY_UP}, "No", false},
        {{NOX_KEY_RIGHT, NOX_KEY_LEFT}, "Yes", true},
        {{NOX_KEY_LEFT, NOX_KEY_RIGHT}, "No", false},
        {{NOX_KEY_RIGHT, NOX_KEY_RIGHT}, "No", false},
        {{NOX_KEY_LEFT, NOX_KEY_LEFT}, "Yes", true},
        {{NOX_KEY_A}, "Yes", true}, // the first player's left
        {{NOX_KEY_D, NOX_KEY_D}, "No", false},
        {{}, "", false},
    };
    for (auto const& c : cases)
    {
        // One application for each row, so the light left by one row can't carry over into the
        // next.
        BrMenuTestApplication fresh;
        fresh.AddMenuAnimations();
        fresh.LoadProfiles();
        fresh.SetLanguage(LANGUAGE_ENGLISH, {{"LOC01303", "Quit?"}, {"LOC01501", "Yes"}, {"LOC01502", "No"}});
        // Starts at neither answer, so a Return that runs no callback is told apart from a No.
        int answer = -1; // 1 yes, 0 no
        auto yes = [](void* data) { *static_cast<int*>(data) = 1; };
        auto no = [](void* data) { *static_cast<int*>(data) = 0; };
        auto* popup = new BrMainMenuStatePopup(fresh.menu, nullptr, yes, &answer, no, &answer,
                                               NoxUnicode("Menu_BackgroundSimple"));
        fresh.menu->ChangeScreen(popup, 10000.0f);
        // The same steps as Settle, which works on the fixture's application and not on this one.
        for (int i = 0; i < 10 && fresh.menu->IsChangingScreen(); ++i)
        {
            fresh.FinishFade();
            fresh.menu->Update(0.0f);
        }
        fresh.FinishFade();
        fresh.menu->Update(0.0f); // the frame that shows it
        ASSERT_EQ(fresh.menu->GetCurrentScreen(), popup);
        std::string keys;
        for (NoxKey key : c.keys)
        {
            keys += std::to_string(key) + " ";
            fresh.menu->ProcessInputEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, fresh.keyboard, key, ""));
        }
        std::string const lit = popup->GetFocus().IsFocused(popup->GetYesButton())  ? "Yes"
                                : popup->GetFocus().IsFocused(popup->GetNoButton()) ? "No"
                                                                                    : "";
        EXPECT_EQ(lit, c.lit) << "keys " << keys;
        fresh.menu->ProcessInputEvent(
            NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, fresh.keyboard, NOX_KEY_RETURN, ""));
        EXPECT_EQ(answer, c.quits ? 1 : 0) << "keys " << keys;
    }
}

// The pointer takes the light with it as it leaves an answer: a Return then presses what it presses with
// nothing lit (No), never the answer the pointer left.
TEST_F(BrStartScreenTest, AReturnAfterThePointerLeftYesKeepsTheGame)
{
    // A real cursor here, where the other tests pass null, as this one follows the focus while the
    // pointer enters and leaves.
    NoxCursorDesc desc;
    NoxCursor* cursor = app.Create<NoxCursor>(desc);
    app.AddCursor(cursor);
    int answer = -1; // 1 yes, 0 no
    auto yes = [](void* data) { *static_cast<int*>(data) = 1; };
    auto no = [](void* data) { *static_cast<int*>(data) = 0; };
    auto* popup = new BrMainMenuStatePopup(app.menu, nullptr, yes, &answer, no, &answer,
                                           NoxUnicode("Menu_BackgroundSimple"));
    app.menu->ChangeScreen(popup, 10000.0f);
    Settle();
    ASSERT_EQ(app.menu->GetCurrentScreen(), popup);
    popup->GetYesButton()->CursorEntered(cursor);
    // Has to hold first: without Yes lit, the empty focus after the exit would prove nothing.
    ASSERT_TRUE(popup->GetFocus().IsFocused(popup->GetYesButton()));
    popup->GetYesButton()->CursorExit(cursor);
    EXPECT_EQ(popup->GetFocus().GetFocused(), nullptr);
    app.menu->ProcessInputEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_RETURN, ""));
    EXPECT_EQ(answer, 0);
}
