/*
 * Runs the pause menu, which has two faces built together in Enter: a box with five entries, and a
 * yes/no question. ShowYesNo swaps between them by enabling one set of widgets and disabling the
 * other, and it also moves the key help line and the key focus. Returning to the menu and quitting
 * both ask the question first, each with its own callback for Yes. Game sounds are paused on entry
 * and released in Exit, unless the screen is left for a settings screen.
 */
#include "BrMainMenuStatePauseScreen.h"

#include "BrAction.h"
#include "BrApplication.h"
#include "BrButton.h"
#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateControlsScreen.h"
#include "BrMainMenuStateGraphicsScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateSoundScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrSoundPlayer.h"
#include "NoxLabel.h"

using namespace BrMenuScreenParts;
namespace Names = BrNames::MenuScreens;

namespace
{
// Gives a reference without a check, so each button must be declared with the pause screen as its
// data.
BrMainMenuStatePauseScreen& PauseScreenOf(void* data)
{
    return *static_cast<BrMainMenuStatePauseScreen*>(data);
}

void PauseSoundButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    BrMainMenuStatePauseScreen& screen = PauseScreenOf(data);
    // OpenSubScreen takes over the new screen and deletes it if it cannot be opened; the same
    // holds for the two callbacks below.
    screen.OpenSubScreen(new BrMainMenuStateSoundScreen(screen.GetMainMenu()));
}

void PauseControlsButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    BrMainMenuStatePauseScreen& screen = PauseScreenOf(data);
    screen.OpenSubScreen(new BrMainMenuStateControlsScreen(screen.GetMainMenu()));
}

void PauseGraphicsButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    BrMainMenuStatePauseScreen& screen = PauseScreenOf(data);
    screen.OpenSubScreen(new BrMainMenuStateGraphicsScreen(screen.GetMainMenu()));
}

void PauseReturnButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    PauseScreenOf(data).ReturnToMenu();
}

void PauseQuitButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    PauseScreenOf(data).Quit();
}

void PauseYesReturnCallback(NoxWidget*, NoxCursor*, void* data)
{
    BrMainMenuStatePauseScreen& screen = PauseScreenOf(data);
    if (BrMenu* menu = screen.GetMenu())
        menu->ChangeScreen(new BrMainMenuStateStartScreen(screen.GetMainMenu()), 1.0f);
}

void PauseYesQuitCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (BrApplication* application = PauseScreenOf(data).GetApplication())
        application->Exit();
}

// No goes straight back to the game. Escape on the same question returns to the pause box instead.
void PauseNoButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    PauseScreenOf(data).Resume(1000.0f);
}

// The keys' lines at the foot of the box and of the question, inside each: player 1's for moving,
// confirming and answering.
constexpr char const* kPauseKeysText = "LOC01565";
NoxVector3D const kPauseKeysPosition(0.0f, -250.0f, -0.05f);
constexpr float kPauseKeysWidth = 560.0f; // the box's 640 less its rims
NoxVector3D const kQuestionKeysPosition(0.0f, -120.0f, -0.03f);
constexpr float kQuestionKeysWidth = 960.0f; // the question box's 1080 less its rims

struct PauseButtonRow
{
    char const* text;
    NoxWidget::CursorCallback callback;
    NoxVector3D position;
};

// Indexed by the Button enum, with the box's entries first and the answers last. The five entries
// stand 90 apart, from 180 down to -180. Yes has no callback here because ShowYesNo installs the
// one that fits the question.
PauseButtonRow const kPauseButtons[BrMainMenuStatePauseScreen::BUTTON_COUNT] = {
    {"LOC01238", PauseSoundButtonCallback, NoxVector3D(0.0f, 180.0f, -0.1f)},
    {"LOC01245", PauseControlsButtonCallback, NoxVector3D(0.0f, 90.0f, -0.1f)},
    {"LOC01242", PauseGraphicsButtonCallback, NoxVector3D(0.0f, 0.0f, -0.1f)},
    {"LOC01326", PauseReturnButtonCallback, NoxVector3D(0.0f, -90.0f, -0.1f)},
    {"LOC01327", PauseQuitButtonCallback, NoxVector3D(0.0f, -180.0f, -0.1f)},
    {"LOC01501", nullptr, NoxVector3D(-300.0f, -30.0f, -0.05f)},
    {"LOC01502", PauseNoButtonCallback, NoxVector3D(300.0f, -30.0f, -0.05f)},
};

// A hidden part is disabled as well as not drawn, so it cannot react while the other face is up.
void ShowPausePart(NoxGameAsset* asset, bool show)
{
    if (asset == nullptr)
        return;
    asset->SetEnabled(show, true);
    asset->SetRender(show, true);
}

void ShowPauseButton(BrButton* button, bool show)
{
    if (button == nullptr)
        return;
    button->SetEnabled(show);
    button->SetRender(show, true);
}
} // namespace

BrMainMenuStatePauseScreen::BrMainMenuStatePauseScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
    SetIsAvailableFromLevels(true);
}

// Reads the handle as a button. The result may be null, and the code that shows or changes buttons
// tests for it.
BrButton* BrMainMenuStatePauseScreen::GetButton(Button button) const
{
    return button < BUTTON_COUNT ? m_Buttons[button].GetAs<BrButton>() : nullptr;
}

NoxLabel* BrMainMenuStatePauseScreen::GetQuestion() const
{
    return m_Question.GetAs<NoxLabel>();
}

NoxLabel* BrMainMenuStatePauseScreen::GetTitle() const
{
    return m_Title.GetAs<NoxLabel>();
}

BrGameAsset* BrMainMenuStatePauseScreen::GetPauseBox() const
{
    return m_PauseBox.GetAs<BrGameAsset>();
}

BrGameAsset* BrMainMenuStatePauseScreen::GetYesNoBox() const
{
    return m_YesNoBox.GetAs<BrGameAsset>();
}

NoxLabel* BrMainMenuStatePauseScreen::GetKeysLabel() const
{
    return m_Keys.GetLabel();
}

void BrMainMenuStatePauseScreen::Enter()
{
    BrMainMenuState::Enter();
    // Cleared on each entry, so after a return from a settings screen the next Exit releases the
    // sounds again.
    m_SubScreenOpen = false;
    BrApplication* application = GetApplication();
    NoxFont* font = application != nullptr ? application->GetZedoVavidOvarFont() : nullptr;
    NoxColor const white(1.0f, 1.0f, 1.0f, 1.0f);

    // Parts are made only when their handle gives nothing, so entering again reuses those that are
    // still there.
    if (GetPauseBox() == nullptr)
        m_PauseBox = NoxGameAssetHandle(
            MakePicture(*this, Names::TYPE_PAUSE_BOX, NoxVector3D(0.0f, 0.0f, -0.2f), Names::ANIM_PAUSE_BOX));
    Show(*this, GetPauseBox());
    if (GetTitle() == nullptr)
        m_Title = NoxGameAssetHandle(MakeLabel(*this, Names::TYPE_PAUSE_TITLE, GetLoc("LOC01325"), font, 0.5f,
                                               white, NoxVector3D(0.0f, 260.0f, -0.1f)));
    Show(*this, GetTitle());
    // Relies on the enum values from BUTTON_SOUND to BUTTON_QUIT being consecutive.
    for (int i = BUTTON_SOUND; i <= BUTTON_QUIT; ++i)
    {
        // DeclareButton works on a plain pointer, so the button is read out of its handle here and
        // stored back afterwards.
        BrButton* button = GetButton(static_cast<Button>(i));
        DeclareButton(this, button, kPauseButtons[i].text, BrNames::Menu::ANIM_SMALL_BUTTON,
                      kPauseButtons[i].callback, kPauseButtons[i].position);
        m_Buttons[i] = NoxGameAssetHandle(button);
    }

    if (GetYesNoBox() == nullptr)
        m_YesNoBox = NoxGameAssetHandle(MakePicture(*this, Names::TYPE_PAUSE_BOX,
                                                    NoxVector3D(0.0f, 0.0f, -0.2f), Names::ANIM_YES_NO_BOX));
    Show(*this, GetYesNoBox());
    // The text is only a placeholder; ShowYesNo replaces it before the question is seen.
    if (GetQuestion() == nullptr)
        m_Question =
            NoxGameAssetHandle(MakeLabel(*this, Names::TYPE_PAUSE_QUESTION, NoxUnicode("Are you sure ?"),
                                         font, 0.5f, white, NoxVector3D(0.0f, 100.0f, -0.1f)));
    Show(*this, GetQuestion());
    for (int i = BUTTON_YES; i <= BUTTON_NO; ++i)
    {
        BrButton* button = GetButton(static_cast<Button>(i));
        DeclareButton(this, button, kPauseButtons[i].text, BrNames::Menu::ANIM_SMALL_BUTTON,
                      kPauseButtons[i].callback, kPauseButtons[i].position);
        m_Buttons[i] = NoxGameAssetHandle(button);
    }

    // Both faces have been shown by now, so this call hides the question and lights the first
    // entry. It must follow the creation of all parts.
    ShowYesNo(false, NoxUnicode(), nullptr);
    // The other sounds are paused before the pause sound starts, so that it is not silenced with
    // them.
    if (BrSoundPlayer* sounds = GetSoundPlayer())
        sounds->PauseAllBrSounds(true);
    PlayBrSound(Names::SOUND_PAUSE);
}

// Switches between the pause box (show false) and the question (show true). For the box, question
// and yesCallback are ignored, so callers pass an empty text and null.
void BrMainMenuStatePauseScreen::ShowYesNo(bool show, NoxUnicode const& question,
                                           NoxWidget::CursorCallback yesCallback)
{
    // ProcessInputEvent reads this to decide whether Escape closes the question or the whole menu.
    m_AskingYesNo = show;
    ShowPausePart(GetPauseBox(), !show);
    ShowPausePart(GetTitle(), !show);
    for (int i = BUTTON_SOUND; i <= BUTTON_QUIT; ++i)
        ShowPauseButton(GetButton(static_cast<Button>(i)), !show);
    ShowPausePart(GetYesNoBox(), show);
    ShowPausePart(GetQuestion(), show);
    ShowPauseButton(GetButton(BUTTON_YES), show);
    ShowPauseButton(GetButton(BUTTON_NO), show);
    // Both faces share the one keys line in m_Keys, so it is given new text, position and width at
    // each switch.
    if (show)
        ShowKeysLine(*this, m_Keys, QuestionKeysText(*this), kQuestionKeysPosition, kQuestionKeysWidth);
    else
        ShowKeysLine(*this, m_Keys,
                     KeysText(*this, 0, kPauseKeysText, {ACTION_UP, ACTION_DOWN, ACTION_JUMP, ACTION_START}),
                     kPauseKeysPosition, kPauseKeysWidth);
    // The keys move over what shows. The box opens with its first entry lit (or the one lit before a
    // settings screen it opened), whatever the pointer rests on. The question opens with nothing lit; its
    // answers stand in a row, Yes on the left, and up or down first lights No.
    m_Focus.SetRow(show);
    if (show)
    {
        // Drops the light from the box's entry before the list is replaced, so the question opens
        // with no answer chosen.
        m_Focus.Leave();
        m_Focus.SetButtons({GetButton(BUTTON_YES), GetButton(BUTTON_NO)});
        m_Focus.SetDefault(GetButton(BUTTON_NO));
    }
    else
    {
        m_Focus.SetButtons({GetButton(BUTTON_SOUND), GetButton(BUTTON_CONTROLS), GetButton(BUTTON_GRAPHICS),
                            GetButton(BUTTON_RETURN), GetButton(BUTTON_QUIT)});
        // An entry that is already lit keeps its light; the first one is only the fallback.
        if (m_Focus.GetFocused() == nullptr)
            m_Focus.FocusOn(GetButton(BUTTON_SOUND));
    }
    if (!show)
        return;
    if (NoxLabel* label = GetQuestion())
        label->SetText(question);
    // Set each time because the same Yes button answers both questions.
    if (BrButton* yes = GetButton(BUTTON_YES))
        yes->SetPressedAndReleasedCallback(yesCallback, this);
}

void BrMainMenuStatePauseScreen::Quit()
{
    // Remembers the entry that asked, so that Escape can put the light back on it.
    m_AskedBy = BUTTON_QUIT;
    ShowYesNo(true, GetLoc("LOC01303"), PauseYesQuitCallback);
}

void BrMainMenuStatePauseScreen::ReturnToMenu()
{
    m_AskedBy = BUTTON_RETURN;
    ShowYesNo(true, GetLoc("LOC01326"), PauseYesReturnCallback);
}

// Lifts the pause and goes to the idle screen at the given speed. The sounds are released by Exit,
// since no settings screen was opened.
void BrMainMenuStatePauseScreen::Resume(float speed)
{
    BrApplication* application = GetApplication();
    if (application != nullptr)
        application->SetPaused(false);
    if (GetMenu() != nullptr)
        GetMenu()->ChangeScreen(new BrMainMenuStateIdle(GetMainMenu()), speed);
}

// Takes ownership of screen. If there is no menu or a change is already running, the screen is
// deleted here, because nobody else will receive it.
void BrMainMenuStatePauseScreen::OpenSubScreen(BrMainMenuState* screen)
{
    if (GetMenu() == nullptr || GetMenu()->IsChangingScreen())
    {
        delete screen;
        return;
    }
    // Set before the change is requested because Exit reads it to keep the game's sounds paused
    // behind the settings screen.
    m_SubScreenOpen = true;
    GetMenu()->ChangeScreen(screen, 1.0f);
}

void BrMainMenuStatePauseScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    BrApplication* application = GetApplication();
    if (application == nullptr || GetMenu() == nullptr)
        return;
    // While the editor is active or a screen change is running, the pause menu must not react to
    // keys.
    if ((application->GetEditor() != nullptr && application->GetEditor()->GetActivated()) ||
        GetMenu()->IsChangingScreen())
        return;
    // The order of the tests below decides what a key does when it has several meanings. Confirm
    // on a lit button comes first, then player 2's start, then Escape, then player 1's start; what
    // is left moves the light. Either player's start resumes the game even while the question is
    // up.
    BrMenuFocus::Command const command = BrMenuFocus::ReadCommand(*this, event);
    // A lit button takes the confirm, though the key is also a player's pause action.
    if (command == BrMenuFocus::Command::CONFIRM && m_Focus.GetFocused() != nullptr && !IsEscapeDown(event))
        m_Focus.Press();
    else if (application->GetPlayerCount() >= 2 && IsActionInEvent(*this, 1, ACTION_START, event))
        Resume(1e8f);
    else if (IsEscapeDown(event) && m_AskingYesNo)
    {
        // Escape goes back from the question to the pause box, on the button that put it.
        ShowYesNo(false, NoxUnicode(), nullptr);
        // Must come after ShowYesNo, which restores the box's button list and may light the first
        // entry. After a question put by Quit, the light ends on Quit.
        m_Focus.FocusOn(GetButton(m_AskedBy));
    }
    else if (IsEscapeDown(event))
        Resume(1e8f);
    else if (application->GetPlayerCount() > 0 && IsActionInEvent(*this, 0, ACTION_START, event))
        Resume(1e8f);
    else
        m_Focus.ProcessMove(*this, event);
}

// Sounds stay paused when a settings screen takes over, since the game is still paused behind it;
// every other way out releases them.
void BrMainMenuStatePauseScreen::Exit()
{
    m_Focus.Leave();
    BrMainMenuState::Exit();
    if (!m_SubScreenOpen)
        if (BrSoundPlayer* sounds = GetSoundPlayer())
            sounds->PauseAllBrSounds(false);
}
