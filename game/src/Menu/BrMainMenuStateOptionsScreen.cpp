/*
 * Shows the options menu, a slanted column of buttons that each open another screen, plus a back
 * button in the corner. One table supplies text, background and callback for each button, and
 * every callback goes through OpenFrom. Enter hands the buttons to m_Focus in table order, so the
 * keys walk them in that order.
 */
#include "BrMainMenuStateOptionsScreen.h"

#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateCommentJouer.h"
#include "BrMainMenuStateControlsScreen.h"
#include "BrMainMenuStateGraphicsScreen.h"
#include "BrMainMenuStateProfileScreen.h"
#include "BrMainMenuStateSoundScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "NoxLabel.h"

namespace OptionNames = BrNames::OptionsScreens;

namespace
{
// Shared body of all the callbacks: data must be the options screen. The new screen is created
// only when there is a menu to receive it.
template <class Screen> void OpenFrom(void* data)
{
    auto* screen = static_cast<BrMainMenuStateOptionsScreen*>(data);
    if (screen != nullptr && screen->GetMenu() != nullptr)
        screen->GetMenu()->ChangeScreen(new Screen(screen->GetMainMenu()), 10000.0f);
}

struct OptionsRow
{
    char const* text;
    char const* background;
    NoxWidget::CursorCallback callback;
};

// Indexed by the screen's button enum, so a new row needs its enum value at the same place; Enter
// finds the back button by BUTTON_BACK.
OptionsRow const kOptionsRows[BrMainMenuStateOptionsScreen::BUTTON_COUNT] = {
    {"LOC01506", BrNames::Menu::ANIM_LARGE_BUTTON, SelectProfileButtonCallback},
    {"LOC01272", BrNames::Menu::ANIM_LARGE_BUTTON, HowToPlayButtonCallback},
    {"LOC01245", BrNames::Menu::ANIM_LARGE_BUTTON, ControlsButtonCallback},
    {"LOC01238", BrNames::Menu::ANIM_LARGE_BUTTON, SoundButtonCallback},
    {"LOC01242", BrNames::Menu::ANIM_LARGE_BUTTON, GraphicsButtonCallback},
    {OptionNames::BACK_TEXT, BrNames::MenuScreens::ANIM_BACK_BUTTON, BackButtonCallback},
};
} // namespace

void SelectProfileButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    OpenFrom<BrMainMenuStateProfileScreen>(data);
}

void HowToPlayButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    OpenFrom<BrMainMenuStateCommentJouer>(data);
}

void ControlsButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    OpenFrom<BrMainMenuStateControlsScreen>(data);
}

void SoundButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    OpenFrom<BrMainMenuStateSoundScreen>(data);
}

void GraphicsButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    OpenFrom<BrMainMenuStateGraphicsScreen>(data);
}

void BackButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    OpenFrom<BrMainMenuStateStartScreen>(data);
}

BrMainMenuStateOptionsScreen::BrMainMenuStateOptionsScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

BrMainMenuStateOptionsScreen::~BrMainMenuStateOptionsScreen() = default;


void BrMainMenuStateOptionsScreen::Enter()
{
    BrMainMenuState::Enter();
    ShowPicture(m_pBackground, OptionNames::TYPE_OPTIONS_BACKGROUND, OptionNames::ANIM_BACKGROUND_ZERIDO,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    if (m_pTitle == nullptr)
        m_pTitle = BrMenuScreenParts::MakeTitle(*this, OptionNames::TYPE_TITLE, "LOC01237");
    BrMenuScreenParts::Show(*this, m_pTitle);
    NoxVector3D position(-365.0f, 174.0f, -0.1f);
    std::vector<NoxWidget*> order;
    for (int i = 0; i < BUTTON_COUNT; ++i)
    {
        bool const back = i == BUTTON_BACK;
        // The back button has a fixed corner position and ignores the running one.
        DeclareButton(this, m_pButtons[i], kOptionsRows[i].text, kOptionsRows[i].background,
                      kOptionsRows[i].callback, back ? NoxVector3D(-832.0f, -430.0f, -0.1f) : position);
        // Each row sits 50 further right and 122 lower: the first at (-365, 174), the second at
        // (-315, 52), the fifth at (-165, -314).
        position += NoxVector3D(50.0f, -122.0f, 0.0f);
        order.push_back(m_pButtons[i]);
    }
    // Set after the loop, once DeclareButton has filled in the button pointers.
    m_Focus.SetWidgets(order);
}

void BrMainMenuStateOptionsScreen::Exit()
{
    m_Focus.Leave();
    BrMainMenuState::Exit();
}

void BrMainMenuStateOptionsScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    // Keys are ignored while the menu is not activated.
    if (GetMenu() == nullptr || !GetMenu()->GetActivated())
        return;
    // Escape calls the back button's own callback with this screen as data, so both ways out stay
    // the same.
    if (BrMenuScreenParts::IsEscapeDown(event))
        BackButtonCallback(nullptr, nullptr, this);
    else
        m_Focus.ProcessInputEvent(*this, event);
}
