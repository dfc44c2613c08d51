/*
 * Checks the screens that show a text and wait for the player: the story before the first level,
 * the closing text before the credits, and the notice at the start. Texts are set before a screen
 * is entered, then time passes only through MenuFrame, so each opacity can be worked out from the
 * number of frames. Key presses are handed in as events, and the outcome is read from the menu's
 * pending screen or, for the closing text, from the screen's own state. A press that is accepted
 * changes that outcome for good, so refused keys are tried first or each key gets a fresh
 * application.
 */
#include "BrMenuScreenTestParts.h"

#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateDisclaimerScreen.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMainMenuStateStoryScreen.h"
#include "BrMainMenuStateTextScreen.h"
#include "BrPlayer.h"
#include "NoxInputManager.h"
#include "NoxKeyboard.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class BrStoryAndTextScreens : public ::testing::Test
{
protected:
    BrStoryAndTextScreens() { app.LoadProfiles(); }

    // Hands the screen over and runs until it is entered and the menu's fade-in is over.
    // The frame of the switch lasts `dt`.
    template <class T> T* Enter(T* screen, float dt = 0.0f)
    {
        app.menu->ChangeScreen(screen, 1000.0f);
        // Two fades surround the switch: this call ends the one that hides the old screen, the
        // frame below brings the new screen in, and the second call ends the one that shows it.
        app.FinishFade();
        app.MenuFrame(dt);
        app.FinishFade();
        EXPECT_EQ(app.menu->GetCurrentScreen(), screen);
        return screen;
    }

    NoxKeyboardEvent Key(NoxKey key) { return NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, key, NoxUnicode("")); }

    BrMenuScreenTestApplication app;
};
} // namespace

TEST_F(BrStoryAndTextScreens, TheStoryLinesStandThirtyApartAndFadeInOneAfterAnother)
{
    app.SetLanguage(LANGUAGE_ENGLISH, {{"LOC20006", "One\nTwo\nThree"}});
    auto* screen = Enter(new BrMainMenuStateStoryScreen(app.menu));
    ASSERT_EQ(screen->GetLabelCount(), 3u);
    // Line i stands at 250 - 30 * i, so the third is at 190.
    float const heights[] = {250.0f, 220.0f, 190.0f};
    for (unsigned int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(screen->GetLabel(i)->GetPosition().GetY(), heights[i]);
        EXPECT_FLOAT_EQ(screen->GetLabel(i)->GetFontColor().GetAlpha(), 0.0f);
    }
    EXPECT_EQ(screen->GetLabel(2)->GetText(), "Three");
    // In 0.1 s frames: at 5.1 s the third line has started; at 15.1 s it is opaque.
    for (int i = 0; i < 51; ++i)
        app.MenuFrame(0.1f);
    // A line gains 0.1 of opacity a second, so 5.1 s give the first one 0.51. The third has 0.01,
    // which is 0.1 s of its own fade: it began at 5.0 s and is full at 15.0 s.
    EXPECT_NEAR(screen->GetLabel(0)->GetFontColor().GetAlpha(), 0.51f, 1e-3f);
    EXPECT_NEAR(screen->GetLabel(2)->GetFontColor().GetAlpha(), 0.01f, 1e-3f);
    for (int i = 0; i < 100; ++i)
        app.MenuFrame(0.1f);
    // The total of 15.1 s is one frame past the end of the fade, which leaves room for rounding in
    // the summed frame times.
    EXPECT_GE(screen->GetLabel(2)->GetFontColor().GetAlpha(), 1.0f);
    EXPECT_EQ(app.menu->GetPendingScreen(), nullptr) << "the screen waits for a press";
}

TEST_F(BrStoryAndTextScreens, ALineBelowTheStorySaysWhichKeyGoesOnInTheCurrentLanguage)
{
    // A language other than English shows that the prompt comes from the loaded texts and is not
    // fixed in the screen.
    app.SetLanguage(LANGUAGE_ITALIAN,
                    {{"LOC20006", "Uno"}, {"LOC01350", "Premi Invio o Esc per continuare"}});
    auto* screen = Enter(new BrMainMenuStateStoryScreen(app.menu));
    NoxLabel* prompt = screen->GetPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetText(), "Premi Invio o Esc per continuare");
    // The story lines start at opacity 0, but the prompt must not wait for them, since its keys
    // can be used at once.
    EXPECT_GT(prompt->GetFontColor().GetAlpha(), 0.5f) << "readable from the start";
    // With 16 lines the last one stands at 250 - 30 * 15 = -200. The prompt must be lower than
    // that even for this story of one line, so that a full story never runs into it.
    EXPECT_LT(prompt->GetPosition().GetY(), 250.0f - 30.0f * (BrMainMenuStateStoryScreen::MAX_LINES - 1))
        << "below the last line";
    EXPECT_GE(app.HudIndexOf(prompt), 0);
    // Exit is called directly, and a negative index then means that the prompt is no longer on the
    // HUD.
    screen->Exit();
    EXPECT_LT(app.HudIndexOf(prompt), 0);
}

TEST_F(BrStoryAndTextScreens, TheStoryKeepsSixteenLinesAndEscapeStartsTheFirstLevel)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += (i ? "\n" : "") + std::string("Line ") + std::to_string(i);
    app.SetLanguage(LANGUAGE_ENGLISH, {{"LOC20006", text}});
    auto* screen = Enter(new BrMainMenuStateStoryScreen(app.menu));
    EXPECT_EQ(screen->GetLabelCount(), 16u);
    EXPECT_EQ(screen->GetLabel(15)->GetText(), "Line 15");
    // Space comes before Escape because the null check means something only while no switch is
    // pending.
    screen->ProcessInputEvent(Key(NOX_KEY_SPACE));
    EXPECT_EQ(app.menu->GetPendingScreen(), nullptr);
    screen->ProcessInputEvent(Key(NOX_KEY_ESCAPE));
    auto* loading = dynamic_cast<BrMainMenuStateLoadingScreen*>(app.menu->GetPendingScreen());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->GetLevelIndex(), 0u);
    EXPECT_EQ(loading->GetSceneIndex(), 0u);
}

// The line naming the keys shows from the first drawn frame of the story, and of the notice at the start,
// while the screen still fades in: a press of them made from then on goes on, as the line says; one made
// before that frame was drawn (read in the frame that brought the screen) was meant for the screen before.
TEST_F(BrStoryAndTextScreens, TheKeysGoOnFromTheFirstFrameThatShowsTheirLine)
{
    // The two screens are handled through their common base, so each row brings its own way to
    // make the screen and to reach its prompt. The casts in `line` hold only for a screen made by
    // the same row.
    struct Row
    {
        char const* what;
        std::function<BrMainMenuState*(BrMainMenu*)> make;
        std::function<NoxLabel*(BrMainMenuState*)> line;
        std::vector<NoxKey> keys;
    };
    Row const rows[] = {
        {"story",
         [](BrMainMenu* menu) { return new BrMainMenuStateStoryScreen(menu); },
         [](BrMainMenuState* screen)
         { return static_cast<BrMainMenuStateStoryScreen*>(screen)->GetPrompt(); },
         {NOX_KEY_RETURN, NOX_KEY_ESCAPE}},
        {"notice",
         [](BrMainMenu* menu) { return new BrMainMenuStateDisclaimerScreen(menu); },
         [](BrMainMenuState* screen)
         { return static_cast<BrMainMenuStateDisclaimerScreen*>(screen)->GetPrompt(); },
         {NOX_KEY_ESCAPE}},
    };
    for (Row const& row : rows)
        for (NoxKey key : row.keys)
        {
            // Each key needs a new application, since the second press leaves a screen pending.
            BrMenuScreenTestApplication fresh;
            fresh.AddMenuAnimations();
            fresh.LoadProfiles();
            fresh.SetLanguage(LANGUAGE_ENGLISH,
                              {{"LOC20006", "One\nTwo"},
                               {"LOC01350", "Press Return or Escape to continue"},
                               {"LOC01567", "Press Escape, click or press a pad button to continue"}});
            BrMainMenuState* screen = row.make(fresh.menu);
            // The slow fade speed of 1 matters here: at the 1000 used elsewhere, the fade-in would
            // be over before the second press, and the test could not show that the keys work
            // during it.
            fresh.menu->ChangeScreen(screen, 1.0f);
            // Only the fade that hides the old screen is finished here. The fade-in is left
            // running, unlike in the fixture's Enter.
            fresh.FinishFade();
            fresh.MenuFrame(0.1f);
            ASSERT_EQ(fresh.menu->GetCurrentScreen(), screen) << row.what;
            ASSERT_TRUE(fresh.IsFading()) << row.what;
            NoxKeyboardEvent const press(NOX_EVENT_KEY_DOWN, fresh.keyboard, key, NoxUnicode(""));
            // The press goes through the menu and not straight to the screen. The other tests use
            // the direct way, where a press counts without any drawing having been noted.
            fresh.menu->ProcessInputEvent(press);
            EXPECT_EQ(fresh.menu->GetPendingScreen(), nullptr)
                << row.what << ", " << key << ": made before the screen was drawn";
            // The same event is refused above and accepted below, so what separates the two is
            // this note that a drawing reached the screen, with the short frame after it.
            fresh.GetInputManager()->NoteDrawing(); // its first frame, faint, with the line
            fresh.MenuFrame(0.1f);
            // Without this check the second press could pass after the fade had ended and would
            // prove nothing about the fade-in.
            ASSERT_TRUE(fresh.IsFading()) << row.what;
            ASSERT_TRUE(row.line(screen) != nullptr && row.line(screen)->GetRender()) << row.what;
            fresh.menu->ProcessInputEvent(press);
            EXPECT_NE(fresh.menu->GetPendingScreen(), nullptr)
                << row.what << ", " << key << ": pressed while the line shows";
            // For the notice it is enough that some screen is pending; only the story's
            // destination is checked here.
            if (std::string(row.what) == "story")
            {
                EXPECT_NE(dynamic_cast<BrMainMenuStateLoadingScreen*>(fresh.menu->GetPendingScreen()),
                          nullptr)
                    << key << ": the story goes on to the loading";
            }
        }
}

TEST_F(BrStoryAndTextScreens, WithoutALocalisationKitTheStoryShowsOnlyItsBlackScreen)
{
    // No language has been set at this point, so the screen finds no story text. It must still
    // enter and exit cleanly, with its black screen put on the HUD and taken off again.
    auto* screen = Enter(new BrMainMenuStateStoryScreen(app.menu));
    EXPECT_EQ(screen->GetLabelCount(), 0u);
    EXPECT_GE(app.HudIndexOf(screen->GetBlackScreen()), 0);
    screen->Exit();
    EXPECT_LT(app.HudIndexOf(screen->GetBlackScreen()), 0);
}

TEST_F(BrStoryAndTextScreens, TheTextFadesInWaitsForTheActivePlayerFadesOutAndLeadsToTheCredits)
{
    // One player is added, so his use key is the one that counts, and the second player's key
    // further down must be refused.
    app.AddPlayerWithoutLooks("Razad");
    auto* screen = Enter(new BrMainMenuStateTextScreen(app.menu, NoxUnicode("The end\nof the story")), 0.1f);
    EXPECT_EQ(screen->GetLabel()->GetText(), "The end\nof the story");
    EXPECT_EQ(screen->GetState(), BrMainMenuStateTextScreen::STATE_FADE_IN);
    NoxKeyboardEvent const use = Key(NOX_KEY_L); // the first player's use key
    screen->ProcessInputEvent(use);
    EXPECT_EQ(screen->GetState(), BrMainMenuStateTextScreen::STATE_FADE_IN) << "ignored during the fade-in";
    // 2 s to opaque at 0.5 a second, then one frame to finish the fade and one to change state.
    int frames = 0;
    // The limit of 40 frames, twice what the fade needs, ends the loop if the text never becomes
    // opaque. The count is then far from 20 and the check below fails.
    while (screen->GetLabel()->GetFontColor().GetAlpha() < 1.0f && frames < 40)
        app.MenuFrame(0.1f), ++frames;
    EXPECT_NEAR(frames, 20, 1);
    app.MenuFrame(0.1f);
    // Full opacity does not change the state by itself: the fade-in lasts one more frame, and the
    // wait begins on the frame after that.
    EXPECT_EQ(screen->GetState(), BrMainMenuStateTextScreen::STATE_FADE_IN);
    app.MenuFrame(0.1f);
    ASSERT_EQ(screen->GetState(), BrMainMenuStateTextScreen::STATE_WAIT_VALIDATION);
    EXPECT_FLOAT_EQ(screen->GetLabel()->GetFontColor().GetAlpha(), 1.0f);
    screen->ProcessInputEvent(Key(NOX_KEY_NUMPAD_3)); // the second player's use key
    EXPECT_EQ(screen->GetState(), BrMainMenuStateTextScreen::STATE_WAIT_VALIDATION);
    screen->ProcessInputEvent(use);
    ASSERT_EQ(screen->GetState(), BrMainMenuStateTextScreen::STATE_FADE_OUT);
    // Fading out takes 2 s as well, about 20 frames, and two more are allowed for the change of
    // state. The loop stops as soon as the next screen is pending.
    for (int i = 0; i < 22 && app.menu->GetPendingScreen() == nullptr; ++i)
        app.MenuFrame(0.1f);
    EXPECT_FLOAT_EQ(screen->GetLabel()->GetFontColor().GetAlpha(), 0.0f);
    EXPECT_NE(dynamic_cast<BrMainMenuStateCreditsScreen*>(app.menu->GetPendingScreen()), nullptr);
    // The state is checked along with the pending screen, as the fade-out must have given way to
    // the switch and not still be running.
    EXPECT_EQ(screen->GetState(), BrMainMenuStateTextScreen::STATE_SWITCH_MENU_PAGE);
}

// The closing text, once it has faded in, goes on with the keys its line names as the story's does (Return
// or Escape), and with the use action; other keys, and the other player's use, wait.
TEST(BrTextScreenKeys, TheClosingTextNamesItsKeysAndGoesOnWithThem)
{
    // Return, Escape and the first player's use key go on. The other three show that neither an
    // unrelated key nor the second player's use key is enough.
    struct
    {
        NoxKey key;
        bool goesOn;
    } const rows[] = {{NOX_KEY_RETURN, true}, {NOX_KEY_ESCAPE, true}, {NOX_KEY_L, true},
                      {NOX_KEY_SPACE, false}, {NOX_KEY_J, false},     {NOX_KEY_NUMPAD_3, false}};
    for (auto const& row : rows)
    {
        BrMenuScreenTestApplication app;
        app.LoadProfiles();
        app.SetLanguage(LANGUAGE_ENGLISH, {{"LOC01350", "Press Return or Escape to continue"}});
        app.AddPlayerWithoutLooks("Razad");
        auto* screen = new BrMainMenuStateTextScreen(app.menu, NoxUnicode("The end"));
        app.menu->ChangeScreen(screen, 1000.0f);
        app.FinishFade();
        app.MenuFrame(0.1f);
        app.FinishFade();
        // A press during the fade-in is ignored, so the key may be sent only once the screen
        // waits. That takes a little over 20 frames, and 40 is the limit that keeps a failure from
        // looping forever.
        for (int i = 0; i < 40 && screen->GetState() != BrMainMenuStateTextScreen::STATE_WAIT_VALIDATION; ++i)
            app.MenuFrame(0.1f);
        ASSERT_EQ(screen->GetState(), BrMainMenuStateTextScreen::STATE_WAIT_VALIDATION);
        NoxLabel* prompt = screen->GetPrompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->GetText(), "Press Return or Escape to continue");
        EXPECT_GE(app.HudIndexOf(prompt), 0);
        screen->ProcessInputEvent(
            NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, row.key, NoxUnicode("")));
        // Comparing the state with the row's flag covers both directions: a key that should go on
        // must start the fade-out, and any other must leave the screen waiting.
        EXPECT_EQ(screen->GetState() == BrMainMenuStateTextScreen::STATE_FADE_OUT, row.goesOn)
            << NoxKeyboard::GetKeyText(row.key).ToUTF8();
    }
}

TEST_F(BrStoryAndTextScreens, TheTextScreenIgnoresUnknownAndRepeatedStates)
{
    auto* screen = Enter(new BrMainMenuStateTextScreen(app.menu, NoxUnicode("x")));
    // 7 is outside the screen's states, so it must leave the current one as it is.
    screen->SetState(7);
    EXPECT_EQ(screen->GetState(), BrMainMenuStateTextScreen::STATE_FADE_IN);
    // The fade has to move on first: at its very start a restart would give the same opacity and
    // go unnoticed.
    app.MenuFrame(0.1f);
    float const alpha = screen->GetAlpha();
    screen->SetState(BrMainMenuStateTextScreen::STATE_FADE_IN);
    EXPECT_FLOAT_EQ(screen->GetAlpha(), alpha) << "the running fade-in is not restarted";
}
