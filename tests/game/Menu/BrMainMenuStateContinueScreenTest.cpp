/*
 * Drives the screens that end a game, the continue question and the game over (with the error
 * screen beside it in the last test), through a test application whose frames and fades are
 * stepped by hand. A screen is handed to the menu, the fade is finished, and a frame enters it;
 * presses or direct calls then act on it. The outcome is read from the menu's pending screen,
 * whose type tells where the player would go next, and which stays null while nothing has been
 * answered. Profiles, players, game mode and language have to be set up before the screen is
 * shown. Tests that walk a table build a new application for each row, because an answered screen
 * has already changed the profile and the menu.
 */
#include "BrMenuScreenTestParts.h"

#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrMainMenuStateContinueScreen.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateErrorScreen.h"
#include "BrMainMenuStateGameOverScreen.h"
#include "BrMainMenuStateLevelSelectScreen.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouseButtonEvent.h"
#include "NoxLabel.h"
#include "NoxTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// GoogleTest builds this fixture anew for each test, so continue counts, players and a pending
// screen left by one test do not reach the next.
class BrEndOfGameScreens : public ::testing::Test
{
protected:
    // Runs before the test body, so the banner, box and button animations and a current profile
    // are in place by the time a test makes its first screen.
    BrEndOfGameScreens()
    {
        AddKeptAnimations(app, {"HUD_GameOver", "Menu_BoxContinue", "Menu_BoutonPetit"});
        app.LoadProfiles();
    }

    // Hands the screen to the menu and runs frames until it is entered and has faded in.
    template <class T> T* Show(T* screen)
    {
        // The order matters: the first finished fade lets the next frame switch to the new screen,
        // and the second one ends its fade-in. After the frame alone the screen is current but
        // still fading, a state in which some tests below expect presses to be ignored.
        app.menu->ChangeScreen(screen, 1000.0f);
        app.FinishFade();
        app.MenuFrame();
        app.FinishFade();
        // An EXPECT and not an ASSERT, since a fatal assertion returns without a value and cannot
        // stand in a function that returns the screen.
        EXPECT_EQ(app.menu->GetCurrentScreen(), screen);
        return screen;
    }

    // Calls the button's own handler, so a test needs no cursor position over the button. The
    // assertion on a null button leaves this helper but not the test that called it.
    void Click(BrButton* button)
    {
        ASSERT_NE(button, nullptr);
        // Index 0 is asked for only when the application has a cursor; without one the handler is
        // given null.
        button->CursorPressedAndReleased(app.GetCursorCount() > 0 ? app.GetCursor(0) : nullptr);
    }

    // Builds the event without sending it. The caller passes it straight to a screen's
    // ProcessInputEvent, which leaves the menu out of the path.
    NoxKeyboardEvent Key(NoxInputEventType type, NoxKey key = NOX_KEY_SPACE)
    {
        return NoxKeyboardEvent(type, app.keyboard, key, NoxUnicode(""));
    }

    BrMenuScreenTestApplication app;
};
} // namespace

TEST_F(BrEndOfGameScreens, YesSpendsOneContinueButNeverGoesBelowNone)
{
    struct
    {
        // The counts are unsigned, so the {0, 0} row matters most: a plain decrement of 0 would
        // wrap round to the largest unsigned value and hand the player a nearly endless supply of
        // continues.
        unsigned int before, after;
    } const cases[] = {{3, 2}, {1, 0}, {0, 0}};
    for (auto const& c : cases)
    {
        BrMenuScreenTestApplication fresh;
        AddKeptAnimations(fresh, {"HUD_GameOver", "Menu_BoxContinue", "Menu_BoutonPetit"});
        fresh.LoadProfiles();
        BrProfile* profile = fresh.GetCurrentProfile();
        profile->SetContinueCount(c.before);
        // Cleared first, so that finding the mark set afterwards proves that the answer set it.
        profile->SetUseContinue(false);
        auto* screen = new BrMainMenuStateContinueScreen(fresh.menu);
        fresh.menu->ChangeScreen(screen, 1000.0f);
        fresh.FinishFade();
        fresh.MenuFrame();
        // Answers by direct call right after the screen is entered, without finishing its fade-in,
        // so neither the buttons nor the keys' waiting time play a part here.
        screen->AnswerYes();
        EXPECT_EQ(profile->GetContinueCount(), c.after) << c.before;
        EXPECT_TRUE(profile->GetUseContinue());
        EXPECT_NE(dynamic_cast<BrMainMenuStateLoadingScreen*>(fresh.menu->GetPendingScreen()), nullptr);
    }
}

TEST_F(BrEndOfGameScreens, OnlyTheFirstAnswerCounts)
{
    BrProfile* profile = app.GetCurrentProfile();
    // Three makes each possible mistake visible: one accepted yes leaves 2, a second would leave
    // 1, and a late no would leave 0.
    profile->SetContinueCount(3);
    auto* screen = Show(new BrMainMenuStateContinueScreen(app.menu));
    Click(screen->GetYesButton());
    Click(screen->GetYesButton());
    Click(screen->GetNoButton());
    EXPECT_EQ(profile->GetContinueCount(), 2u) << "a double click spends one continue; no comes too late";
    // The count alone would not show whether the late no had swapped the destination, so the
    // pending screen must still be the loading one.
    EXPECT_NE(dynamic_cast<BrMainMenuStateLoadingScreen*>(app.menu->GetPendingScreen()), nullptr);
}

TEST_F(BrEndOfGameScreens, YesReloadsTheCurrentLevelFromItsFirstSceneWithThePlayersStopped)
{
    app.AddPlayerWithoutLooks("Razad");
    // Switched on beforehand, otherwise the final check could pass without the answer having
    // stopped the player.
    app.GetPlayer(0)->SetEnableControls(true);
    auto* screen = Show(new BrMainMenuStateContinueScreen(app.menu));
    screen->AnswerYes();
    auto* loading = dynamic_cast<BrMainMenuStateLoadingScreen*>(app.menu->GetPendingScreen());
    // Fatal, because the checks below read through this pointer.
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->GetSceneIndex(), 0u);
    EXPECT_TRUE(loading->GetResetPlayers());
    EXPECT_FALSE(app.GetPlayer(0)->GetEnableControls());
}

TEST_F(BrEndOfGameScreens, NoGivesUpTheContinuesAndLeadsToTheStartScreen)
{
    BrProfile* profile = app.GetCurrentProfile();
    // Two and not one, to tell the two answers apart: yes takes a single continue, while no drops
    // the count from 2 straight to 0.
    profile->SetContinueCount(2);
    profile->SetUseContinue(false);
    auto* screen = Show(new BrMainMenuStateContinueScreen(app.menu));
    Click(screen->GetNoButton());
    EXPECT_EQ(profile->GetContinueCount(), 0u);
    EXPECT_FALSE(profile->GetUseContinue()) << "the continued mark is left as it was";
    EXPECT_NE(dynamic_cast<BrMainMenuStateStartScreen*>(app.menu->GetPendingScreen()), nullptr);
}

// The continue screen of a game with three continues left, faded in, in an application of its own whose
// keys reach the menu.
static BrMainMenuStateContinueScreen* ShowContinueWithKeys(BrMenuScreenTestApplication& fresh)
{
    // Players and language texts are left to the caller, who sets them before this call so that
    // they are there when the screen is made and entered.
    AddKeptAnimations(fresh, {"HUD_GameOver", "Menu_BoxContinue", "Menu_BoutonPetit"});
    fresh.LoadProfiles();
    // Replaces whatever count the loaded profile had, so the question starts from the same state
    // in each caller.
    fresh.GetCurrentProfile()->SetContinueCount(3);
    auto* screen = new BrMainMenuStateContinueScreen(fresh.menu);
    fresh.menu->ChangeScreen(screen, 1000.0f);
    fresh.FinishFade();
    fresh.MenuFrame();
    // Ends the fade-in but not the time during which keys are ignored. A caller that wants its
    // keys to count must still run a frame of KEYS_WAIT.
    fresh.FinishFade();
    return screen;
}

// Yes stands on the left, No on the right: a direction of a player in the game lights the answer on its
// side, from the first press on, and goes no further than the last one; his jump or start answers the lit
// one, and his start with nothing lit the default, yes. Player 2's keys (the arrows, the keypad) and a pad
// no player plays with answer nothing in a game he has not joined; once he plays, they answer as player 1's.
TEST_F(BrEndOfGameScreens, TheContinueAnswersAreLitByTheDirectionOnTheirSide)
{
    // NONE stands for a key that leaves the question open: neither the loading screen nor the
    // start screen may be pending after it.
    enum Answer
    {
        NONE,
        YES,
        NO
    };
    // A step is a key, or a pad's hat pushed right (a code past the keys).
    NoxKey const hatRight = static_cast<NoxKey>(NOX_KEY_COUNT);
    struct
    {
        char const* name;
        // 1 puts Razad alone in the game, 2 adds Zerido, whose keys then count as well.
        unsigned int players;
        // Sent in order before the answer key. For {D, A}, D lights No, A moves the light to Yes,
        // and Return then gives yes, which leads to the loading screen.
        std::vector<NoxKey> steps;
        NoxKey answerKey;
        // What is lit after the steps and before the answer key; empty means that neither button
        // is. It is separate from the answer because a row can have No lit and still expect NONE,
        // when the confirming key belongs to a player who has not joined.
        char const* lit;
        Answer answer;
    } const cases[] = {
        {"nothing: Return gives the default, as on the menus", 1, {}, NOX_KEY_RETURN, "", YES},
        {"player 1's left", 1, {NOX_KEY_A}, NOX_KEY_RETURN, "Yes", YES},
        {"player 1's right", 1, {NOX_KEY_D}, NOX_KEY_RETURN, "No", NO},
        {"player 1's right, left", 1, {NOX_KEY_D, NOX_KEY_A}, NOX_KEY_RETURN, "Yes", YES},
        {"player 1's right twice", 1, {NOX_KEY_D, NOX_KEY_D}, NOX_KEY_J, "No", NO},
        {"player 1's left twice", 1, {NOX_KEY_A, NOX_KEY_A}, NOX_KEY_J, "Yes", YES},
        {"player 2's right, alone", 1, {NOX_KEY_RIGHT}, NOX_KEY_RETURN, "", YES},
        {"player 1's right, player 2's left, alone", 1, {NOX_KEY_D, NOX_KEY_LEFT}, NOX_KEY_RETURN, "No", NO},
        {"player 2's start, alone", 1, {}, NOX_KEY_NUMPAD_ENTER, "", NONE},
        {"player 1's right, player 2's jump, alone", 1, {NOX_KEY_D}, NOX_KEY_NUMPAD_1, "No", NONE},
        {"a pad's hat right, alone", 1, {hatRight}, NOX_KEY_RETURN, "", YES},
        {"player 2's right, in the game", 2, {NOX_KEY_RIGHT}, NOX_KEY_RETURN, "No", NO},
        {"player 2's right, left, both in", 2, {NOX_KEY_RIGHT, NOX_KEY_LEFT}, NOX_KEY_NUMPAD_1, "Yes", YES},
        {"player 2's start, in the game", 2, {}, NOX_KEY_NUMPAD_ENTER, "", YES},
        {"player 1's right, player 2's start, in the game", 2, {NOX_KEY_D}, NOX_KEY_NUMPAD_ENTER, "No", NO},
    };
    for (auto const& c : cases)
    {
        BrMenuScreenTestApplication fresh;
        // The players join before the screen is shown, and their order gives their number: index 0
        // answers with player 1's keys, index 1 with player 2's.
        for (unsigned int p = 0; p < c.players; ++p)
            fresh.AddPlayerWithoutLooks(p == 0 ? "Razad" : "Zerido");
        auto* screen = ShowContinueWithKeys(fresh);
        ASSERT_EQ(fresh.menu->GetCurrentScreen(), screen);
        // One frame as long as the whole wait. Without it the steps would fall in the question's
        // first moments and light nothing.
        fresh.MenuFrame(BrMainMenuStateContinueScreen::KEYS_WAIT);
        for (NoxKey step : c.steps)
        {
            // The hat code is not a real key, so it must be turned into a pad event here and not
            // be sent as a keyboard event.
            if (step == hatRight)
                fresh.menu->ProcessInputEvent(
                    NoxJoypadHatEvent(NOX_EVENT_JOYPAD_HAT_MOVED, fresh.joypad1, NOX_HAT_RIGHT));
            else
                fresh.menu->ProcessInputEvent(
                    NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, fresh.keyboard, step, NoxUnicode("")));
        }
        // Turns the focused button into the table's word, so a failure prints "Yes" or "No"
        // instead of two addresses.
        std::string const lit = screen->GetFocusedAnswer() == screen->GetYesButton()  ? "Yes"
                                : screen->GetFocusedAnswer() == screen->GetNoButton() ? "No"
                                                                                      : "";
        EXPECT_EQ(lit, c.lit) << c.name;
        fresh.menu->ProcessInputEvent(
            NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, fresh.keyboard, c.answerKey, NoxUnicode("")));
        // Yes is recognised by the loading screen and no by the start screen. Both are compared
        // with the row, so a NONE row fails if either one is pending.
        bool const yes =
            dynamic_cast<BrMainMenuStateLoadingScreen*>(fresh.menu->GetPendingScreen()) != nullptr;
        bool const no = dynamic_cast<BrMainMenuStateStartScreen*>(fresh.menu->GetPendingScreen()) != nullptr;
        EXPECT_EQ(yes, c.answer == YES) << c.name;
        EXPECT_EQ(no, c.answer == NO) << c.name;
    }
}

// A player still walking on and hitting as his last hero falls: his keys in the question's first moments
// answer nothing (they answered no, and the game was over), nor do his jump, hit or use, or Escape, tapped
// on after it with nothing lit; once it has stood a while, a direction lights an answer and a confirm gives
// it.
TEST_F(BrEndOfGameScreens, KeysFromTheFightThatEndedTheGameDoNotAnswerTheContinue)
{
    BrMenuScreenTestApplication fresh;
    auto* screen = ShowContinueWithKeys(fresh);
    ASSERT_EQ(fresh.menu->GetCurrentScreen(), screen);
    // Sends a key down with no key up after it, so a key pressed through this helper counts as
    // still held until a release is sent separately.
    auto press = [&](NoxKey key) {
        fresh.menu->ProcessInputEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, fresh.keyboard, key, NoxUnicode("")));
    };
    press(NOX_KEY_D); // player 1's right: No
    press(NOX_KEY_J); // his jump: answers
    // Checked before the wait is over: the right has lit nothing and the jump has chosen nothing.
    EXPECT_EQ(screen->GetFocusedAnswer(), nullptr);
    EXPECT_EQ(fresh.menu->GetPendingScreen(), nullptr);
    fresh.MenuFrame(BrMainMenuStateContinueScreen::KEYS_WAIT);
    // Still holding his right, he taps on: his jump has nothing lit to give.
    for (int tap = 0; tap < 3; ++tap)
    {
        // The jump is pressed and released each time, so these are three separate presses and not
        // one key held down.
        press(NOX_KEY_J);
        fresh.menu->ProcessInputEvent(
            NoxKeyboardEvent(NOX_EVENT_KEY_UP, fresh.keyboard, NOX_KEY_J, NoxUnicode("")));
    }
    // The right pressed during the wait is not made up for afterwards. Had it lit No late, the
    // first of these jumps would have ended the game.
    EXPECT_EQ(screen->GetFocusedAnswer(), nullptr);
    EXPECT_EQ(fresh.menu->GetPendingScreen(), nullptr) << "a jump with nothing lit answered";
    for (NoxKey key : {NOX_KEY_K, NOX_KEY_L, NOX_KEY_ESCAPE})
        press(key);
    EXPECT_EQ(fresh.menu->GetPendingScreen(), nullptr) << "a key of the fight answered";
    // A direction pressed after the wait lights its answer, and the same jump that did nothing
    // before now gives it. Return differs from the jump here: with nothing lit it gives the
    // default yes.
    press(NOX_KEY_A);
    EXPECT_EQ(screen->GetFocusedAnswer(), screen->GetYesButton());
    press(NOX_KEY_J);
    EXPECT_NE(dynamic_cast<BrMainMenuStateLoadingScreen*>(fresh.menu->GetPendingScreen()), nullptr);
}

// Under its answers the continue names the keys that light and give them: player 1's, and player 2's too
// in a game he plays; a story's game over names the keys that leave it once it stands.
TEST_F(BrEndOfGameScreens, TheContinueAndTheGameOverNameTheirKeys)
{
    // Named, unlike the other tables' types, because the list in the loop below has to spell out
    // Row for its element type to be deduced.
    struct Row
    {
        unsigned int players;
        char const* line;
    };
    for (Row const& row :
         {Row{1, "Yes: A / No: D / Answer: J or Return"},
          Row{2, "Yes: A or Left / No: D or Right / Answer: J, Return, Keypad 1 or Keypad Return"}})
    {
        SCOPED_TRACE(row.players);
        BrMenuScreenTestApplication two;
        // The one-player line has four places, filled with A, D, J and Return. The two-player line
        // has eight, filled in pairs for yes and no and then with four answer keys. The keypad
        // word is put before both "1" and "Return", which tells player 2's Return from the main
        // one.
        two.SetLanguage(LANGUAGE_ENGLISH,
                        {{"LOC01563", "Yes: %s / No: %s / Answer: %s or %s"},
                         {"LOC01569", "Yes: %s or %s / No: %s or %s / Answer: %s, %s, %s or %s"},
                         {"LOC01626", "Return"},
                         {"LOC01612", "Left"},
                         {"LOC01613", "Right"},
                         {"LOC01633", "Keypad"}});
        for (unsigned int p = 0; p < row.players; ++p)
            two.AddPlayerWithoutLooks(p == 0 ? "Razad" : "Zerido");
        auto* shown = ShowContinueWithKeys(two);
        ASSERT_NE(shown->GetKeysLabel(), nullptr);
        EXPECT_EQ(shown->GetKeysLabel()->GetText().ToUTF8(), row.line);
    }

    // No player is added here, and the keys label is still expected to exist and be drawn.
    BrMenuScreenTestApplication fresh;
    fresh.SetLanguage(LANGUAGE_ENGLISH, {{"LOC01563", "Yes: %s / No: %s / Answer: %s or %s"},
                                         {"LOC01626", "Return"},
                                         {"LOC40017", "Press a key"}});
    auto* screen = ShowContinueWithKeys(fresh);
    ASSERT_NE(screen->GetKeysLabel(), nullptr);
    EXPECT_TRUE(screen->GetKeysLabel()->GetRender());
    EXPECT_TRUE(BrMenuScreenParts::IsOnHud(*screen, screen->GetKeysLabel()));
    // Y grows upwards on the HUD, so the smaller value places the line below the buttons.
    EXPECT_LT(screen->GetKeysLabel()->GetPosition().GetY(), screen->GetYesButton()->GetPosition().GetY());

    AddKeptAnimations(fresh, {"HUD_GameOver"});
    // Shown in the same application, so the game over takes over from a continue screen that is
    // still current.
    auto* over = new BrMainMenuStateGameOverScreen(fresh.menu, NoxUnicode("Game Over"), false);
    fresh.menu->ChangeScreen(over, 1000.0f);
    fresh.FinishFade();
    fresh.MenuFrame();
    fresh.FinishFade();
    // One frame after the fade-in is enough for the hint in a story. Survival and time attack hold
    // it back until their result has been up for a while.
    fresh.MenuFrame();
    ASSERT_EQ(fresh.menu->GetCurrentScreen(), over);
    ASSERT_NE(over->GetLeaveHint(), nullptr);
    EXPECT_TRUE(over->GetLeaveHint()->GetRender());
    EXPECT_EQ(over->GetLeaveHint()->GetText(), "Press a key");
}

TEST_F(BrEndOfGameScreens, TheContinueScreenShowsItsObjectsOnceAndTakesThemAwayOnExit)
{
    // Counted before the screen exists, as the level to which Exit must bring the HUD back.
    unsigned int const before = app.GetHUDRoot()->GetChildCount();
    auto* screen = new BrMainMenuStateContinueScreen(app.menu);
    app.menu->ChangeScreen(screen, 1000.0f);
    app.FinishFade();
    app.MenuFrame();
    // The casts give the list a single element type; without them the different asset classes
    // would not deduce to one.
    for (NoxGameAsset* asset : {screen->GetBlackScreen(), static_cast<NoxGameAsset*>(screen->GetPicture()),
                                static_cast<NoxGameAsset*>(screen->GetFrame()),
                                static_cast<NoxGameAsset*>(screen->GetTitle())})
    {
        ASSERT_NE(asset, nullptr);
        EXPECT_GE(app.HudIndexOf(asset), 0);
    }
    // Positions are relative to an origin between the two sides: a negative X puts Yes on the
    // left, the side its direction key stands for.
    EXPECT_FLOAT_EQ(screen->GetFrame()->GetPosition().GetY(), -50.0f);
    EXPECT_FLOAT_EQ(screen->GetYesButton()->GetPosition().GetX(), -300.0f);
    unsigned int const shown = app.GetHUDRoot()->GetChildCount();
    // Exit and Enter are called directly, with the menu still holding the screen. The first count
    // catches an object left behind, the second one added again on top of those already made.
    screen->Exit();
    EXPECT_EQ(app.GetHUDRoot()->GetChildCount(), before);
    screen->Enter();
    EXPECT_EQ(app.GetHUDRoot()->GetChildCount(), shown) << "nothing made twice";
}

TEST_F(BrEndOfGameScreens, GameOverIgnoresPressesUntilItHasFadedIn)
{
    app.AddPlayerWithoutLooks("Razad");
    auto* screen = new BrMainMenuStateGameOverScreen(app.menu, NoxUnicode("Game Over"), false);
    app.menu->ChangeScreen(screen, 1.0f);
    app.FinishFade();
    app.MenuFrame();
    ASSERT_EQ(app.menu->GetCurrentScreen(), screen);
    // Guards the test itself: if the fade were already over, the next press would be a valid one
    // and the check after it would mean nothing.
    ASSERT_TRUE(app.IsFading());
    screen->ProcessInputEvent(Key(NOX_EVENT_KEY_DOWN));
    EXPECT_EQ(app.menu->GetPendingScreen(), nullptr) << "a blow still held from play";
    // Leaving the game over also removes the players, so a count that is still 1 shows that the
    // press was dropped entirely.
    EXPECT_EQ(app.GetPlayerCount(), 1u);
    app.FinishFade();
    // The fade is over by now, so what is tested is that letting go of a key held since play does
    // not leave; it takes a new press.
    screen->ProcessInputEvent(Key(NOX_EVENT_KEY_UP));
    EXPECT_EQ(app.menu->GetPendingScreen(), nullptr);
    screen->ProcessInputEvent(Key(NOX_EVENT_KEY_DOWN));
    EXPECT_NE(dynamic_cast<BrMainMenuStateStartScreen*>(app.menu->GetPendingScreen()), nullptr);
    EXPECT_EQ(app.GetPlayerCount(), 0u);
}

// A game over that tells a run's result, entered with a one-second fade: half a second after the fade-in,
// as a fighter's next press comes, it does not leave yet; a press once it has stood long enough leads to
// the level list.
static void ExpectTheResultWaitsToBeRead(BrMenuScreenTestApplication& fresh, std::string const& what)
{
    // Goes through the menu, unlike the direct calls in other tests, so the way from the menu to
    // the current screen is covered too.
    auto press = [&fresh]
    {
        fresh.menu->ProcessInputEvent(
            NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, fresh.keyboard, NOX_KEY_SPACE, NoxUnicode("")));
    };
    // Returns nothing, so the fatal checks in here end this helper only; the calling test runs on
    // after it.
    auto* screen = dynamic_cast<BrMainMenuStateGameOverScreen*>(fresh.menu->GetCurrentScreen());
    ASSERT_NE(screen, nullptr) << what;
    // Fifteen frames of 0.1 make 1.5 seconds: one for the fade and half a second of standing.
    for (int frame = 0; frame < 15; ++frame)
        fresh.MenuFrame(0.1f);
    // Rules out the fade as the reason why the press below is ignored, which leaves the reading
    // time.
    ASSERT_FALSE(fresh.IsFading()) << what;
    press();
    EXPECT_EQ(fresh.menu->GetPendingScreen(), nullptr) << what << ": not read yet";
    // The hint may not have been made yet or may be made and hidden; both are accepted.
    EXPECT_TRUE(screen->GetLeaveHint() == nullptr || !screen->GetLeaveHint()->GetRender())
        << what << ": no key is named while none leaves";
    // Two more seconds, so the result has stood for about 2.5 seconds after its fade-in. A reading
    // time longer than that would make the checks below fail.
    for (int frame = 0; frame < 20; ++frame)
        fresh.MenuFrame(0.1f);
    // Then the keys that leave are named.
    ASSERT_NE(screen->GetLeaveHint(), nullptr) << what;
    EXPECT_TRUE(screen->GetLeaveHint()->GetRender()) << what;
    EXPECT_TRUE(BrMenuScreenParts::IsOnHud(*screen, screen->GetLeaveHint())) << what;
    EXPECT_EQ(screen->GetLeaveHint()->GetText(), "Press a key") << what;
    press();
    EXPECT_NE(dynamic_cast<BrMainMenuStateLevelSelectScreen*>(fresh.menu->GetPendingScreen()), nullptr)
        << what;
}

// A survival run that ends with every hero down shows each hero's score under the title, and a press
// leaves for the level list only once the result has stood long enough to be read.
TEST_F(BrEndOfGameScreens, ASurvivalGameOverShowsTheScoresAndWaitsToBeRead)
{
    struct
    {
        // One score for each player, and its length sets how many players join. A lone hero's line
        // has no player name; with two, each score gets its own line behind its player's name.
        std::vector<int> scores;
        char const* shown;
    } const cases[] = {
        {{1234}, "SCORE: 1234"},
        {{1234, 560}, "Player 1   SCORE: 1234\nPlayer 2   SCORE: 560"},
    };
    for (auto const& c : cases)
    {
        BrMenuScreenTestApplication fresh;
        AddKeptAnimations(fresh, {"HUD_GameOver"});
        fresh.LoadProfiles();
        fresh.SetLanguage(LANGUAGE_ENGLISH, {{"LOC20021", "SCORE: "},
                                             {"LOC20011", "Wave %d of %d"},
                                             {"LOC01232", "Player 1"},
                                             {"LOC01233", "Player 2"},
                                             {"LOC40017", "Press a key"}});
        // The mode decides what the game over shows and where it leads, so it is set on the
        // profile before the screen is made.
        fresh.GetCurrentProfile()->SetGameMode(GAME_MODE_SURVIVAL);
        char const* const heroes[] = {"Razad", "Dozi"};
        for (size_t i = 0; i < c.scores.size(); ++i)
        {
            // Added just before index i is read, so the player to be scored exists.
            fresh.AddPlayerWithoutLooks(heroes[i]);
            fresh.GetPlayer(static_cast<unsigned int>(i))->AddToScore(c.scores[i]);
        }
        auto* screen = new BrMainMenuStateGameOverScreen(fresh.menu, NoxUnicode("Game Over"), false);
        fresh.menu->ChangeScreen(screen, 1.0f);
        fresh.FinishFade();
        fresh.MenuFrame();
        ASSERT_EQ(fresh.menu->GetCurrentScreen(), screen);
        ASSERT_NE(screen->GetScoreLabel(), nullptr) << c.shown;
        EXPECT_EQ(screen->GetScoreLabel()->GetText(), c.shown);
        EXPECT_TRUE(BrMenuScreenParts::IsOnHud(*screen, screen->GetScoreLabel()));
        // In survival the label is made even when it has nothing to tell and is then empty; in a
        // time attack it is expected to be null.
        ASSERT_NE(screen->GetWavesLabel(), nullptr);
        EXPECT_EQ(screen->GetWavesLabel()->GetText(), "") << "no arena script: no waves to tell";
        ExpectTheResultWaitsToBeRead(fresh, c.shown);
        // The helper's last press left the screen, and leaving takes the players out of the game.
        EXPECT_EQ(fresh.GetPlayerCount(), 0u);
    }
}

// A time attack that ends, its clock run out or its hero down, shows under the title the hero's score and
// the time the run took on its clock (no more than the clock allowed), and waits to be read as survival's
// end does.
TEST_F(BrEndOfGameScreens, ATimeAttackGameOverShowsItsTimeAndScoreAndWaitsToBeRead)
{
    struct
    {
        char const* name;
        float played; // on the run's clock
        float limit;
        // Minutes, seconds and hundredths. The played 60.03 is held to the limit of 60 and reads
        // 01.00.00; 42.5 lies below its limit of 65 and reads 00.42.50.
        char const* time;
    } const cases[] = {
        {"the clock ran out", 60.03f, 60.0f, "Time played: 01.00.00"},
        {"the hero went down", 42.5f, 65.0f, "Time played: 00.42.50"},
    };
    for (auto const& c : cases)
    {
        BrMenuScreenTestApplication fresh;
        AddKeptAnimations(fresh, {"HUD_GameOver"});
        fresh.LoadProfiles();
        fresh.SetLanguage(
            LANGUAGE_ENGLISH,
            {{"LOC20021", "SCORE: "}, {"LOC20012", "Time played: %s"}, {"LOC40017", "Press a key"}});
        BrProfile* profile = fresh.GetCurrentProfile();
        profile->SetGameMode(GAME_MODE_TIME_ATTACK);
        NoxTimer* clock = profile->GetTimer();
        // The clock runs under a limit far above either played time, and the row's own limit is
        // set only once it has stopped. That way 60.03 can stand on a clock that allows 60.
        clock->SetTimeLimit(1000.0f);
        clock->Start();
        clock->Update(c.played);
        clock->Stop();
        clock->SetTimeLimit(c.limit);
        fresh.AddPlayerWithoutLooks("Dozi");
        fresh.GetPlayer(0)->AddToScore(870);
        auto* screen = new BrMainMenuStateGameOverScreen(fresh.menu, NoxUnicode("0"), false);
        fresh.menu->ChangeScreen(screen, 1.0f);
        fresh.FinishFade();
        fresh.MenuFrame();
        ASSERT_EQ(fresh.menu->GetCurrentScreen(), screen) << c.name;
        ASSERT_NE(screen->GetScoreLabel(), nullptr) << c.name;
        EXPECT_EQ(screen->GetScoreLabel()->GetText(), "SCORE: 870") << c.name;
        ASSERT_NE(screen->GetTimeLabel(), nullptr) << c.name;
        EXPECT_EQ(screen->GetTimeLabel()->GetText(), c.time) << c.name;
        EXPECT_TRUE(BrMenuScreenParts::IsOnHud(*screen, screen->GetTimeLabel())) << c.name;
        EXPECT_EQ(screen->GetWavesLabel(), nullptr) << c.name << ": no waves in a time attack";
        ExpectTheResultWaitsToBeRead(fresh, c.name);
    }
}

TEST_F(BrEndOfGameScreens, GameOverLeadsWhereTheGameModeOrTheCreditsFlagSays)
{
    struct
    {
        BrGameMode mode;
        // The flag outranks the mode: story and survival lead to different screens without it and
        // both to the credits with it.
        bool credits;
        char const* expected;
    } const cases[] = {
        {GAME_MODE_STORY, false, "start"},        {GAME_MODE_SURVIVAL, false, "levels"},
        {GAME_MODE_TIME_ATTACK, false, "levels"}, {GAME_MODE_SURVIVAL, true, "credits"},
        {GAME_MODE_STORY, true, "credits"},
    };
    for (auto const& c : cases)
    {
        BrMenuScreenTestApplication fresh;
        AddKeptAnimations(fresh, {"HUD_GameOver"});
        fresh.LoadProfiles();
        fresh.GetCurrentProfile()->SetGameMode(c.mode);
        auto* screen = new BrMainMenuStateGameOverScreen(fresh.menu, NoxUnicode("0"), c.credits);
        fresh.menu->ChangeScreen(screen, 1000.0f);
        fresh.FinishFade();
        fresh.MenuFrame();
        fresh.FinishFade();
        // A survival result is given its time to be read first.
        for (float t = 0.0f; t <= BrMainMenuStateGameOverScreen::RESULT_READING_TIME; t += 0.1f)
            fresh.MenuFrame(0.1f);
        // The loop above runs while t is at most the reading time, so its frames add up to
        // slightly more than that, and this press comes after the wait.
        screen->ProcessInputEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, fresh.keyboard, NOX_KEY_A, NoxUnicode("")));
        // A cast of a null pointer gives null, so a press that left nothing pending falls through
        // to "none" and fails with a readable word.
        BrMenuState* next = fresh.menu->GetPendingScreen();
        std::string const where = dynamic_cast<BrMainMenuStateCreditsScreen*>(next)        ? "credits"
                                  : dynamic_cast<BrMainMenuStateLevelSelectScreen*>(next) ? "levels"
                                  : dynamic_cast<BrMainMenuStateStartScreen*>(next)       ? "start"
                                                                                           : "none";
        EXPECT_EQ(where, c.expected) << c.mode << " " << c.credits;
    }
}

TEST_F(BrEndOfGameScreens, GameOverIsSilentAndMakesItsPictureOnce)
{
    auto* screen = Show(new BrMainMenuStateGameOverScreen(app.menu, NoxUnicode("Game Over"), false));
    // Kept to compare identity later. Exit takes the picture off the HUD but does not delete it,
    // and Enter must put back this same object, not a second one.
    BrGameAsset* picture = screen->GetPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(app.HudIndexOf(picture), 0);
    EXPECT_GE(app.HudIndexOf(screen->GetBlackScreen()), 0);
    screen->Exit();
    // A negative index means that the asset is not on the HUD.
    EXPECT_LT(app.HudIndexOf(picture), 0);
    screen->Enter();
    EXPECT_EQ(screen->GetPicture(), picture);
    EXPECT_GE(app.HudIndexOf(picture), 0);
}

// The title on the game-over banner comes from the language files, in the game-over and continue screens.
TEST_F(BrEndOfGameScreens, TheGameOverTitleIsTheCurrentLanguagesText)
{
    struct
    {
        BrLanguage language;
        char const* text;
    } const cases[] = {{LANGUAGE_FRENCH, "PARTIE TERMINÉE"}, {LANGUAGE_GERMAN, "SPIEL VORBEI"}};
    for (auto const& c : cases)
    {
        BrMenuScreenTestApplication fresh;
        AddKeptAnimations(fresh, {"HUD_GameOver", "Menu_BoxContinue", "Menu_BoutonPetit"});
        fresh.LoadProfiles();
        // The texts are set before either screen is made, and they differ from the "Game Over"
        // given to the constructor, so the two sources cannot be confused.
        fresh.SetLanguage(c.language, {{"LOC01351", c.text}, {"LOC01308", "?"}});
        auto* over = new BrMainMenuStateGameOverScreen(fresh.menu, NoxUnicode("Game Over"), false);
        fresh.menu->ChangeScreen(over, 1000.0f);
        fresh.FinishFade();
        fresh.MenuFrame();
        NoxLabel* title = BrMenuScreenParts::GetGameOverTitle(NoxGameAssetHandle(over->GetPicture()));
        ASSERT_NE(title, nullptr) << c.text;
        // Compared as UTF-8 because the French text holds an accented letter.
        EXPECT_EQ(title->GetText().ToUTF8(), c.text) << "the maker's English text is never drawn";
        EXPECT_EQ(title->GetParent(), over->GetPicture()) << "shown, hidden and deleted with the banner";

        auto* again = new BrMainMenuStateContinueScreen(fresh.menu);
        fresh.menu->ChangeScreen(again, 1000.0f);
        fresh.FinishFade();
        fresh.MenuFrame();
        fresh.FinishFade();
        fresh.MenuFrame();
        ASSERT_EQ(fresh.menu->GetCurrentScreen(), again);
        // Looked up again on the new screen's banner, since the earlier pointer belongs to the
        // game over's own picture.
        title = BrMenuScreenParts::GetGameOverTitle(NoxGameAssetHandle(again->GetPicture()));
        ASSERT_NE(title, nullptr) << c.text;
        EXPECT_EQ(title->GetText().ToUTF8(), c.text);
    }
}

// One rule of what a press is, for every screen, a pad read as a keyboard: a key or a button down, a hat
// pushed to a side, a stick pushed out past half-way. The game over and the error screen leave on exactly
// those, and a screen not shown yet is spared exactly those.
TEST_F(BrEndOfGameScreens, EveryScreenTakesTheSamePressesFromAKeyboardAPadAndAMouse)
{
    using Send = std::function<void(BrMenuScreenTestApplication&)>;
    struct Case
    {
        char const* what;
        Send send;
        // Whether the input counts as a press once the screen has faded in. Before that, each row
        // is expected to do nothing.
        bool press;
    };
    // The axis is set to its new value and the event carries the change, so the old value is the
    // new one less the change. From 0.6 to 1.0 the stick was already past half-way, so it is no
    // new press; from 0.1 to -0.6 it crosses half-way on the left, so it is one.
    auto stick = [](float from, float to) -> Send
    {
        // Captured by value, because the sender runs long after the call that made it has
        // returned.
        return [from, to](BrMenuScreenTestApplication& on)
        {
            on.joypad1->SetAxisValue(NOX_JOYPAD_LEFT_X, to);
            on.menu->ProcessInputEvent(
                NoxJoypadAxisEvent(NOX_EVENT_JOYPAD_AXIS_MOVED, on.joypad1, NOX_JOYPAD_LEFT_X, to - from));
        };
    };
    // The other way round from the stick: the pad still holds the old position and the event
    // brings the new one. Up to left-and-up adds a side and is a press; left-and-up back to up
    // adds none.
    auto hat = [](NoxJoypadHatPosition from, NoxJoypadHatPosition at) -> Send
    {
        return [from, at](BrMenuScreenTestApplication& on)
        {
            on.joypad1->SetHatPosition(from);
            on.menu->ProcessInputEvent(NoxJoypadHatEvent(NOX_EVENT_JOYPAD_HAT_MOVED, on.joypad1, at));
        };
    };
    auto button = [](NoxInputEventType type) -> Send
    {
        return [type](BrMenuScreenTestApplication& on)
        { on.menu->ProcessInputEvent(NoxJoypadButtonEvent(type, on.joypad1, NOX_JOYPAD_A)); };
    };
    auto key = [](NoxInputEventType type) -> Send
    {
        return [type](BrMenuScreenTestApplication& on)
        { on.menu->ProcessInputEvent(NoxKeyboardEvent(type, on.keyboard, NOX_KEY_SPACE, NoxUnicode(""))); };
    };
    auto click = [](NoxInputEventType type) -> Send
    {
        return [type](BrMenuScreenTestApplication& on)
        { on.menu->ProcessInputEvent(NoxMouseButtonEvent(type, on.mouse, NOX_MOUSE_LEFT)); };
    };
    Case const cases[] = {
        {"key down", key(NOX_EVENT_KEY_DOWN), true},
        {"key up", key(NOX_EVENT_KEY_UP), false},
        {"pad button down", button(NOX_EVENT_JOYPAD_BUTTON_DOWN), true},
        {"pad button up", button(NOX_EVENT_JOYPAD_BUTTON_UP), false},
        {"hat pushed up", hat(NOX_HAT_CENTERED, NOX_HAT_UP), true},
        {"hat pushed left and up", hat(NOX_HAT_CENTERED, NOX_HAT_LEFT_UP), true},
        {"hat pushed on from up to left and up", hat(NOX_HAT_UP, NOX_HAT_LEFT_UP), true},
        {"hat back from left and up to up", hat(NOX_HAT_LEFT_UP, NOX_HAT_UP), false},
        {"hat back at its centre", hat(NOX_HAT_UP, NOX_HAT_CENTERED), false},
        {"stick pushed right", stick(0.0f, 0.8f), true},
        {"stick pushed left", stick(0.1f, -0.6f), true},
        {"stick drifting", stick(0.0f, 0.3f), false},
        {"stick pushed further", stick(0.6f, 1.0f), false},
        {"stick let go", stick(0.8f, 0.0f), false},
        {"mouse button down", click(NOX_EVENT_MOUSE_BUTTON_DOWN), true},
        {"mouse button up", click(NOX_EVENT_MOUSE_BUTTON_UP), false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        // 0 is the game over, 1 the error screen. Each gets its own application, since a press
        // that counts leaves the menu with a pending screen.
        for (int kind = 0; kind < 2; ++kind)
        {
            BrMenuScreenTestApplication fresh;
            fresh.AddMenuAnimations();
            AddKeptAnimations(fresh, {"HUD_GameOver"});
            fresh.LoadProfiles();
            // The cast gives both branches one type; two unrelated pointer types would not compile
            // in a conditional.
            BrMainMenuState* screen =
                kind == 0 ? static_cast<BrMainMenuState*>(
                                new BrMainMenuStateGameOverScreen(fresh.menu, NoxUnicode("Game Over"), false))
                          : new BrMainMenuStateErrorScreen(fresh.menu, NoxUnicode("No scene"));
            fresh.menu->ChangeScreen(screen, 1000.0f);
            fresh.FinishFade();
            fresh.MenuFrame();
            ASSERT_EQ(fresh.menu->GetCurrentScreen(), screen);
            // The same input is sent twice, first during the fade-in and then after it. The first
            // must be dropped for good, or the second check could pass because of it.
            c.send(fresh);
            EXPECT_EQ(fresh.menu->GetPendingScreen(), nullptr) << "read while it fades in";
            fresh.FinishFade();
            fresh.MenuFrame();
            fresh.joypad1->SetAxisValue(NOX_JOYPAD_LEFT_X, 0.0f);
            c.send(fresh);
            // Only whether the screen leaves is compared, not where it leads, since the two
            // screens need not share a destination.
            EXPECT_EQ(fresh.menu->GetPendingScreen() != nullptr, c.press) << (kind == 0 ? "game over" : "error");
        }
    }
}
