#include "BrMenuScreenTestParts.h"

#include "BrButton.h"
#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrMainMenuStateControlsScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrMainMenuStateSoundScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "NoxInputManager.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class BrPauseScreen : public ::testing::Test
{
protected:
    BrPauseScreen()
    {
        AddKeptAnimations(app, {"HUD_PauseBox", "HUD_BoxChoix", "Menu_BoutonPetit", "Menu_Retour",
                                "Menu_BackGroundZerido", "Menu_FlecheGauche", "Menu_FlecheDroite"});
        app.LoadProfiles();
        app.SetLanguage(LANGUAGE_ENGLISH, {{"LOC01326", "Main menu?"}, {"LOC01303", "Quit the game?"}});
    }

    BrMainMenuStatePauseScreen* Open()
    {
        app.SetPaused(true);
        auto* screen = new BrMainMenuStatePauseScreen(app.menu);
        app.menu->ChangeScreen(screen, 100000.0f);
        app.FinishFade();
        app.MenuFrame();
        app.FinishFade();
        EXPECT_EQ(app.menu->GetCurrentScreen(), screen);
        return screen;
    }

    NoxKeyboardEvent Key(NoxKey key) { return NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, key, NoxUnicode("")); }

    static bool Shows(NoxGameAsset* asset) { return asset != nullptr && asset->GetRender() && asset->GetEnabled(); }

    BrMenuScreenTestApplication app;
};
} // namespace

TEST_F(BrPauseScreen, OpensOnItsMenuWithTheQuestionHidden)
{
    BrMainMenuStatePauseScreen* screen = Open();
    EXPECT_TRUE(Shows(screen->GetPauseBox()));
    EXPECT_TRUE(Shows(screen->GetTitle()));
    for (int b = BrMainMenuStatePauseScreen::BUTTON_SOUND; b <= BrMainMenuStatePauseScreen::BUTTON_QUIT; ++b)
        EXPECT_TRUE(Shows(screen->GetButton(static_cast<BrMainMenuStatePauseScreen::Button>(b)))) << b;
    EXPECT_FALSE(Shows(screen->GetYesNoBox()));
    EXPECT_FALSE(Shows(screen->GetQuestion()));
    EXPECT_FALSE(Shows(screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_YES)));
    EXPECT_FALSE(screen->GetIsAskingYesNo());
    EXPECT_TRUE(app.GetPaused()) << "the world stays stopped";
}

// The box opens with its own first button lit, even where a resting pointer stands over another: the
// pointer lights a button only when it moves.
TEST_F(BrPauseScreen, OpensWithItsFirstButtonLitWhateverThePointerRestsOn)
{
    BrMainMenuStatePauseScreen* screen = Open();
    EXPECT_TRUE(screen->GetFocus().IsFocused(screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_SOUND)));
    screen->ProcessInputEvent(Key(NOX_KEY_DOWN));
    screen->ProcessInputEvent(Key(NOX_KEY_DOWN));
    screen->ProcessInputEvent(Key(NOX_KEY_DOWN));
    screen->ProcessInputEvent(Key(NOX_KEY_RETURN));
    EXPECT_TRUE(screen->GetIsAskingYesNo()) << "three steps down from the first button: the main menu";
}

TEST_F(BrPauseScreen, ReturnAsksFirstThenYesGoesToTheStartScreen)
{
    BrMainMenuStatePauseScreen* screen = Open();
    screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_RETURN)->CursorPressedAndReleased(nullptr);
    ASSERT_TRUE(screen->GetIsAskingYesNo());
    EXPECT_EQ(screen->GetQuestion()->GetText(), "Main menu?");
    EXPECT_FALSE(Shows(screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_QUIT))) << "menu buttons out of reach";
    EXPECT_TRUE(Shows(screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_YES)));
    screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_YES)->CursorPressedAndReleased(nullptr);
    EXPECT_NE(dynamic_cast<BrMainMenuStateStartScreen*>(app.menu->GetPendingScreen()), nullptr);
}

// Escape in the question goes back to the pause box, the button that put the question lit; the game stays
// paused, and the next Escape resumes.
TEST_F(BrPauseScreen, EscapeInTheQuestionGoesBackToThePauseBox)
{
    using Pause = BrMainMenuStatePauseScreen;
    for (Pause::Button const asking : {Pause::BUTTON_RETURN, Pause::BUTTON_QUIT})
    {
        Pause* screen = Open();
        screen->GetButton(asking)->CursorPressedAndReleased(nullptr);
        ASSERT_TRUE(screen->GetIsAskingYesNo());
        screen->ProcessInputEvent(Key(NOX_KEY_ESCAPE));
        EXPECT_FALSE(screen->GetIsAskingYesNo()) << asking;
        EXPECT_EQ(app.menu->GetPendingScreen(), nullptr) << asking << ": no resume";
        EXPECT_TRUE(app.GetPaused()) << asking;
        EXPECT_TRUE(Shows(screen->GetPauseBox())) << asking;
        EXPECT_TRUE(Shows(screen->GetButton(Pause::BUTTON_SOUND))) << asking;
        EXPECT_FALSE(Shows(screen->GetButton(Pause::BUTTON_YES))) << asking;
        EXPECT_TRUE(screen->GetFocus().IsFocused(screen->GetButton(asking))) << asking;
        screen->ProcessInputEvent(Key(NOX_KEY_ESCAPE));
        EXPECT_NE(dynamic_cast<BrMainMenuStateIdle*>(app.menu->GetPendingScreen()), nullptr) << asking;
        app.FinishFade();
        app.MenuFrame();
    }
}

TEST_F(BrPauseScreen, QuitAsksItsOwnQuestionAndNoResumesTheGame)
{
    BrMainMenuStatePauseScreen* screen = Open();
    screen->Quit();
    EXPECT_EQ(screen->GetQuestion()->GetText(), "Quit the game?");
    screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_NO)->CursorPressedAndReleased(nullptr);
    EXPECT_FALSE(app.GetPaused());
    EXPECT_NE(dynamic_cast<BrMainMenuStateIdle*>(app.menu->GetPendingScreen()), nullptr);
    EXPECT_FLOAT_EQ(app.menu->GetAbsoluteFadeSpeed(), 1000.0f);
}

// With nothing lit (the pointer took the light of the first button away).
TEST_F(BrPauseScreen, EscapeAndThePauseActionResumeAsThePlayerCountAllows)
{
    // Default keys: Return is the first player's pause, the keypad's Enter the second's.
    struct
    {
        int players;
        NoxKey key;
        bool resumes;
    } const cases[] = {
        {0, NOX_KEY_ESCAPE, true},        {0, NOX_KEY_RETURN, false},      {1, NOX_KEY_RETURN, true},
        {1, NOX_KEY_NUMPAD_ENTER, false}, {2, NOX_KEY_NUMPAD_ENTER, true}, {2, NOX_KEY_RETURN, true},
        {1, NOX_KEY_SPACE, false},
    };
    for (auto const& c : cases)
    {
        BrMenuScreenTestApplication fresh;
        AddKeptAnimations(fresh, {"HUD_PauseBox", "HUD_BoxChoix", "Menu_BoutonPetit"});
        fresh.LoadProfiles();
        for (int p = 0; p < c.players; ++p)
            fresh.AddPlayerWithoutLooks(p == 0 ? "Razad" : "Zerido");
        fresh.SetPaused(true);
        auto* screen = new BrMainMenuStatePauseScreen(fresh.menu);
        fresh.menu->ChangeScreen(screen, 100000.0f);
        fresh.FinishFade();
        fresh.MenuFrame();
        screen->GetFocus().PointerLeft(screen->GetFocus().GetFocused());
        screen->ProcessInputEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, fresh.keyboard, c.key, NoxUnicode("")));
        bool const resumed = dynamic_cast<BrMainMenuStateIdle*>(fresh.menu->GetPendingScreen()) != nullptr;
        EXPECT_EQ(resumed, c.resumes) << c.players << " players, key " << c.key;
        EXPECT_EQ(fresh.GetPaused(), !c.resumes);
    }
}

TEST_F(BrPauseScreen, NoKeyResumesWhileTheEditorIsOnOrASwitchIsPending)
{
    BrMainMenuStatePauseScreen* screen = Open();
    app.GetEditor()->SetActivated(true);
    screen->ProcessInputEvent(Key(NOX_KEY_ESCAPE));
    EXPECT_EQ(app.menu->GetPendingScreen(), nullptr);
    app.GetEditor()->SetActivated(false);
    screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_SOUND)->CursorPressedAndReleased(nullptr);
    ASSERT_NE(dynamic_cast<BrMainMenuStateSoundScreen*>(app.menu->GetPendingScreen()), nullptr);
    screen->ProcessInputEvent(Key(NOX_KEY_ESCAPE));
    EXPECT_NE(dynamic_cast<BrMainMenuStateSoundScreen*>(app.menu->GetPendingScreen()), nullptr);
}

TEST_F(BrPauseScreen, ASettingsScreenReturnsToThePauseMenuWithNothingMadeTwice)
{
    BrMainMenuStatePauseScreen* screen = Open();
    BrGameAsset* box = screen->GetPauseBox();
    screen->Quit();
    screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_SOUND)->CursorPressedAndReleased(nullptr);
    app.FinishFade();
    app.MenuFrame();
    ASSERT_NE(dynamic_cast<BrMainMenuStateSoundScreen*>(app.menu->GetCurrentScreen()), nullptr);
    EXPECT_LT(app.HudIndexOf(box), 0);
    app.menu->ReturnToLastScreen(1000.0f);
    app.FinishFade();
    app.MenuFrame();
    ASSERT_EQ(app.menu->GetCurrentScreen(), screen);
    EXPECT_FALSE(screen->GetIsAskingYesNo()) << "back on the menu, not the question";
    EXPECT_EQ(screen->GetPauseBox(), box);
    EXPECT_GE(app.HudIndexOf(box), 0);
    EXPECT_TRUE(app.GetPaused());
}

// The keys alone reach every button of the pause box and of its question: the box opens with its first
// button lit, the arrows light another, a confirm presses the lit one; Escape resumes. In the question Left
// lights Yes, on the left, and Right No, from the first press on and no further than the last; up and down
// first light No.
TEST_F(BrPauseScreen, TheKeysAloneReachEveryButtonAndAnswerTheQuestion)
{
    enum Outcome
    {
        NOTHING,
        SOUND_SCREEN,
        CONTROLS_SCREEN,
        ASKS_MAIN_MENU,
        ASKS_QUIT,
        RESUMES,
        GOES_TO_START,
        QUITS
    };
    // One player on the default keys: Return is his pause action, J his jump, S his down.
    struct
    {
        std::vector<NoxKey> keys;
        Outcome outcome;
    } const cases[] = {
        {{NOX_KEY_RETURN}, SOUND_SCREEN},
        {{NOX_KEY_J}, SOUND_SCREEN},
        {{NOX_KEY_ESCAPE}, RESUMES},
        {{NOX_KEY_DOWN, NOX_KEY_RETURN}, CONTROLS_SCREEN},
        {{NOX_KEY_S, NOX_KEY_J}, CONTROLS_SCREEN},
        {{NOX_KEY_DOWN, NOX_KEY_ESCAPE}, RESUMES},
        {{NOX_KEY_DOWN, NOX_KEY_DOWN, NOX_KEY_DOWN, NOX_KEY_RETURN}, ASKS_MAIN_MENU},
        {{NOX_KEY_DOWN, NOX_KEY_DOWN, NOX_KEY_DOWN, NOX_KEY_DOWN, NOX_KEY_RETURN}, ASKS_QUIT},
        {{NOX_KEY_UP, NOX_KEY_RETURN}, ASKS_QUIT},
        {{NOX_KEY_UP, NOX_KEY_RETURN, NOX_KEY_RETURN}, RESUMES},
        {{NOX_KEY_UP, NOX_KEY_RETURN, NOX_KEY_ESCAPE}, NOTHING}, // back to the pause box
        {{NOX_KEY_UP, NOX_KEY_RETURN, NOX_KEY_RIGHT, NOX_KEY_RETURN}, RESUMES},
        {{NOX_KEY_UP, NOX_KEY_RETURN, NOX_KEY_LEFT, NOX_KEY_RETURN}, QUITS},
        {{NOX_KEY_UP, NOX_KEY_RETURN, NOX_KEY_DOWN, NOX_KEY_RETURN}, RESUMES},
        {{NOX_KEY_UP, NOX_KEY_RETURN, NOX_KEY_RIGHT, NOX_KEY_RIGHT, NOX_KEY_RETURN}, RESUMES},
        {{NOX_KEY_UP, NOX_KEY_RETURN, NOX_KEY_RIGHT, NOX_KEY_LEFT, NOX_KEY_RETURN}, QUITS},
        {{NOX_KEY_UP, NOX_KEY_RETURN, NOX_KEY_LEFT, NOX_KEY_LEFT, NOX_KEY_J}, QUITS},
        {{NOX_KEY_UP, NOX_KEY_RETURN, NOX_KEY_A, NOX_KEY_J}, QUITS},
        {{NOX_KEY_UP, NOX_KEY_UP, NOX_KEY_RETURN, NOX_KEY_LEFT, NOX_KEY_RETURN}, GOES_TO_START},
    };
    for (auto const& c : cases)
    {
        BrMenuScreenTestApplication fresh;
        AddKeptAnimations(fresh, {"HUD_PauseBox", "HUD_BoxChoix", "Menu_BoutonPetit"});
        fresh.LoadProfiles();
        fresh.SetLanguage(LANGUAGE_ENGLISH, {{"LOC01326", "Main menu?"}, {"LOC01303", "Quit the game?"}});
        fresh.AddPlayerWithoutLooks("Razad");
        fresh.SetPaused(true);
        auto* screen = new BrMainMenuStatePauseScreen(fresh.menu);
        fresh.menu->ChangeScreen(screen, 100000.0f);
        fresh.FinishFade();
        fresh.MenuFrame();
        std::string keys;
        for (NoxKey key : c.keys)
        {
            keys += std::to_string(key) + " ";
            if (fresh.menu->GetPendingScreen() == nullptr && fresh.exits == 0)
                screen->ProcessInputEvent(
                    NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, fresh.keyboard, key, NoxUnicode("")));
        }
        BrMenuState* pending = fresh.menu->GetPendingScreen();
        Outcome outcome = NOTHING;
        if (fresh.exits > 0)
            outcome = QUITS;
        else if (dynamic_cast<BrMainMenuStateSoundScreen*>(pending) != nullptr)
            outcome = SOUND_SCREEN;
        else if (dynamic_cast<BrMainMenuStateControlsScreen*>(pending) != nullptr)
            outcome = CONTROLS_SCREEN;
        else if (dynamic_cast<BrMainMenuStateIdle*>(pending) != nullptr)
            outcome = RESUMES;
        else if (dynamic_cast<BrMainMenuStateStartScreen*>(pending) != nullptr)
            outcome = GOES_TO_START;
        else if (screen->GetIsAskingYesNo())
            outcome = screen->GetQuestion()->GetText() == "Main menu?" ? ASKS_MAIN_MENU : ASKS_QUIT;
        EXPECT_EQ(outcome, c.outcome) << "keys " << keys;
        EXPECT_EQ(fresh.GetPaused(), outcome != RESUMES) << "keys " << keys;
    }
}

// Back from a settings screen opened with the keys, the focus is on its button again; the question opens
// with nothing lit, and a press with nothing lit gives its safe answer.
TEST_F(BrPauseScreen, TheFocusComesBackFromASettingsScreenAndTheQuestionOpensUnlit)
{
    app.AddPlayerWithoutLooks("Razad");
    BrMainMenuStatePauseScreen* screen = Open();
    screen->ProcessInputEvent(Key(NOX_KEY_RETURN));
    app.FinishFade();
    app.MenuFrame();
    ASSERT_NE(dynamic_cast<BrMainMenuStateSoundScreen*>(app.menu->GetCurrentScreen()), nullptr);
    app.menu->ReturnToLastScreen(1000.0f);
    app.FinishFade();
    app.MenuFrame();
    ASSERT_EQ(app.menu->GetCurrentScreen(), screen);
    EXPECT_TRUE(screen->GetFocus().IsFocused(screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_SOUND)));
    screen->ProcessInputEvent(Key(NOX_KEY_UP));
    screen->ProcessInputEvent(Key(NOX_KEY_RETURN));
    ASSERT_TRUE(screen->GetIsAskingYesNo());
    EXPECT_EQ(screen->GetFocus().GetFocused(), nullptr);
    EXPECT_TRUE(screen->GetFocus().Press());
    EXPECT_NE(dynamic_cast<BrMainMenuStateIdle*>(app.menu->GetPendingScreen()), nullptr) << "No resumes";
    EXPECT_EQ(app.exits, 0);
}

// On a slow frame the box is drawn well after the frame that brought it began: an Up pressed in the street
// meanwhile, read once the box shows, lit Quit on the box's first picture, and the next Return asked to
// quit. A press answers the box only when made after the box's first drawing reached the screen.
TEST_F(BrPauseScreen, APressMadeBeforeTheBoxWasFirstDrawnDoesNotAnswerIt)
{
    struct Listening // the menu hears the input as the game's does
    {
        explicit Listening(BrMenu* menu) : m_Menu(menu) { m_Menu->BrMenu::Init(); }
        ~Listening() { m_Menu->BrMenu::Term(); }
        BrMenu* m_Menu;
    } listening(app.menu);
    NoxInputManager* input = app.GetInputManager();
    auto press = [this](NoxKey key)
    {
        app.keyboard->Queue(key, true);
        app.keyboard->Queue(key, false);
    };
    BrMainMenuStatePauseScreen* screen = Open();
    press(NOX_KEY_UP);      // during the frame that brings the box, before its drawing ends
    input->NoteDrawing();   // that drawing reaches the screen: the box, its first button lit
    app.MenuFrame();        // the next frame reads the Up
    input->Capture();
    EXPECT_EQ(screen->GetFocus().GetFocused(), screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_SOUND))
        << "an Up made before the box was drawn";
    EXPECT_FALSE(screen->GetIsAskingYesNo());

    press(NOX_KEY_UP); // made once the box is seen
    input->NoteDrawing();
    input->Capture();
    EXPECT_EQ(screen->GetFocus().GetFocused(), screen->GetButton(BrMainMenuStatePauseScreen::BUTTON_QUIT));
    press(NOX_KEY_RETURN);
    app.MenuFrame();
    input->Capture();
    EXPECT_TRUE(screen->GetIsAskingYesNo()) << "the quit question, asked for after the box was seen";
}
