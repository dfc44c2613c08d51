/*
 * Runs the game's start menu: five buttons leading to mode selection, achievements, options,
 * credits and a quit question. Enter declares the buttons from a local table, gives them to
 * m_Focus and prepares a pointer picture that the enter and exit callbacks move and hide. The
 * button callbacks receive the screen as their data and get the menu from it through MenuOf, then
 * ask that menu to change screen. Quitting goes through a popup, whose yes callback receives the
 * menu instead.
 */
#include "BrMainMenuStateStartScreen.h"

#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateAchievementsScreen.h"
#include "BrMainMenuStateModeSelectScreen.h"
#include "BrMainMenuStateOptionsScreen.h"
#include "BrMainMenuStatePopup.h"
#include "BrNames.h"
#include "NoxInputCodes.h"
#include "NoxKeyboardEvent.h"

// The variable's own address serves as the type's id, so it differs from that of any other class
// doing the same without a list of numbers to keep. IsA compares against it.
unsigned long const BrMainMenuStateStartScreen::m_TypeID =
    reinterpret_cast<unsigned long>(&BrMainMenuStateStartScreen::m_TypeID);

namespace
{
// Gives null both for a null screen and for a screen without a menu, so callers have one test to
// make.
BrMainMenu* MenuOf(void* data)
{
    auto* screen = static_cast<BrMainMenuStateStartScreen*>(data);
    return screen != nullptr ? screen->GetMainMenu() : nullptr;
}

float const kButtonCursorX = 370.0f; // HUD units
} // namespace

void ButtonEnterCallback(NoxWidget* widget, NoxCursor*, void* data)
{
    auto* screen = static_cast<BrMainMenuStateStartScreen*>(data);
    BrGameAsset* pointer = screen != nullptr ? screen->GetButtonCursor() : nullptr;
    if (pointer == nullptr || widget == nullptr)
        return;
    // Only moved: the screen keeps it hidden, and shown at x 370 it would float over the heroes' picture.
    NoxVector3D const at = widget->GetPosition();
    // Takes the height and depth of the button entered and keeps a fixed x: for the play button
    // that gives 370, 174.
    pointer->SetPosition(NoxVector3D(kButtonCursorX, at.GetY(), at.GetZ()));
}

void ButtonExitCallback(NoxWidget*, NoxCursor*, void* data)
{
    auto* screen = static_cast<BrMainMenuStateStartScreen*>(data);
    if (screen != nullptr && screen->GetButtonCursor() != nullptr)
        screen->GetButtonCursor()->SetRender(false, true);
}

void PlayButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenu* menu = MenuOf(data))
        menu->ChangeScreen(new BrMainMenuStateModeSelectScreen(menu), 10000.0f);
}

void AchievementButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenu* menu = MenuOf(data))
        menu->ChangeScreen(new BrMainMenuStateAchievementsScreen(menu), 10000.0f);
}

void OptionsButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenu* menu = MenuOf(data))
        menu->ChangeScreen(new BrMainMenuStateOptionsScreen(menu), 10000.0f);
}

void CreditsButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenu* menu = MenuOf(data))
        menu->ChangeScreen(menu->MakeScreen(BrNames::Menu::SCREEN_CREDITS), 10000.0f);
}

// Also called directly by ProcessInputEvent for Escape, with null widget and cursor, so it must
// not use those two.
void QuitButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    auto* screen = static_cast<BrMainMenuStateStartScreen*>(data);
    BrMainMenu* menu = MenuOf(data);
    if (menu == nullptr)
        return;
    // A menu that is not null proves that the screen is not null either, since MenuOf got it from
    // there.
    NoxUnicode const title = screen->GetLoc("LOC01303");
    NoxUnicode const background(BrNames::Menu::ANIM_BACKGROUND_SIMPLE);
    // The first menu is the popup's owner, the second the data handed to OnQuit_Yes. OnQuit_No
    // gets null, which it does not read.
    menu->ChangeScreen(new BrMainMenuStatePopup(menu, &title, BrMainMenuStateStartScreen::OnQuit_Yes, menu,
                                                BrMainMenuStateStartScreen::OnQuit_No, nullptr, background),
                       10000.0f);
}

// The data is the BrMainMenu, unlike in the button callbacks, where it is the screen; passing the
// screen here would make the cast wrong.
void BrMainMenuStateStartScreen::OnQuit_Yes(void* data)
{
    auto* menu = static_cast<BrMainMenu*>(data);
    if (menu != nullptr && menu->GetApplication() != nullptr)
        menu->GetApplication()->Exit();
}

void BrMainMenuStateStartScreen::OnQuit_No(void*) {}

BrMainMenuStateStartScreen::BrMainMenuStateStartScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

// Falls back to the base class, so the screen also answers to the ids of its parents.
bool BrMainMenuStateStartScreen::IsA(unsigned long id) const
{
    return id == m_TypeID || BrMainMenuState::IsA(id);
}

void BrMainMenuStateStartScreen::Enter()
{
    BrMainMenuState::Enter();
    // Coming back to the start menu drops the players, so none is carried over from an earlier
    // game.
    if (BrApplication* application = GetApplication())
        application->DeleteAllPlayers();
    ShowPicture(m_pBackground, BrNames::Menu::START_BACKGROUND, BrNames::Menu::ANIM_BACKGROUND_TEAM,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    struct Row
    {
        // A reference to the member's pointer, so a button made by DeclareButton is stored in the
        // screen and is found again on the next entry.
        BrButton*& button;
        char const* text;
        char const* background;
        NoxWidget::CursorCallback callback;
    };
    Row const rows[] = {
        {m_pPlayButton, "LOC01209", BrNames::Menu::ANIM_LARGE_BUTTON, PlayButtonCallback},
        {m_pAchievementsButton, "LOC01269", BrNames::Menu::ANIM_LARGE_BUTTON, AchievementButtonCallback},
        {m_pOptionsButton, "LOC01237", BrNames::Menu::ANIM_LARGE_BUTTON, OptionsButtonCallback},
        {m_pCreditsButton, "LOC01257", BrNames::Menu::ANIM_LARGE_BUTTON, CreditsButtonCallback},
        {m_pQuitButton, "LOC01327", BrNames::Menu::ANIM_SMALL_BUTTON, QuitButtonCallback},
    };
    // The first four buttons go down in a slant, 50 right and 122 down each time: (-365, 174),
    // (-315, 52), (-265, -70), (-215, -192). Quit stands apart at (-768, -480).
    NoxVector3D position(-365.0f, 174.0f, -0.1f);
    NoxVector3D const quitPosition = NoxVector3D(-832.0f, -430.0f, -0.1f) + NoxVector3D(64.0f, -50.0f, 0.0f);
    // The 5 and the 4 below follow the table: a new row needs both changed, and quit has to stay
    // last to get its own place.
    for (unsigned int i = 0; i < 5; ++i)
    {
        Row const& row = rows[i];
        DeclareButton(this, row.button, row.text, row.background, row.callback,
                      i < 4 ? position : quitPosition);
        if (row.button != nullptr)
        {
            row.button->SetEnterCallback(ButtonEnterCallback, this);
            row.button->SetExitCallback(ButtonExitCallback, this);
        }
        position += NoxVector3D(50.0f, -122.0f, 0.0f);
    }
    // Done after the loop, because the pointers are copied here and are null until the buttons
    // have been made.
    m_Focus.SetButtons(
        {m_pPlayButton, m_pAchievementsButton, m_pOptionsButton, m_pCreditsButton, m_pQuitButton});
    BrApplication* application = GetApplication();
    // The first entry makes the picture and hides it at once. Later entries enable the same one
    // and put it back under the HUD root instead of making another.
    if (m_pButtonCursor == nullptr && application != nullptr)
    {
        ShowPicture(m_pButtonCursor, BrNames::Menu::START_BUTTON_CURSOR, BrNames::Menu::ANIM_BUTTON_CURSOR,
                    NoxVector3D(0.0f, 0.0f, -0.1f));
        m_pButtonCursor->SetRender(false, true);
    }
    else if (m_pButtonCursor != nullptr)
    {
        m_pButtonCursor->SetEnabled(true, true);
        application->GetHUDRoot()->AddChild(m_pButtonCursor);
    }
}

void BrMainMenuStateStartScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    // The cast gives null for events that are not from the keyboard, so the key is read just from
    // a real key event. Other input reaches the focus while no screen change is under way.
    auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event);
    if (event.GetType() == NOX_EVENT_KEY_DOWN && key != nullptr && key->GetKey() == NOX_KEY_ESCAPE)
        QuitButtonCallback(nullptr, nullptr, this);
    else if (GetMenu() != nullptr && !GetMenu()->IsChangingScreen())
        m_Focus.ProcessInputEvent(*this, event);
}
