/*
 * Shared ground for menu screens with focusable buttons, a way back and pairs of arrows. Input
 * counts only while the menu is activated: Escape cancels, anything else goes to m_Focus. A click
 * comes back through a static callback whose data pointer is turned into the screen again.
 */
#include "BrMenuSettingsScreen.h"

#include "BrApplication.h"
#include "BrButton.h"
#include "BrMainMenu.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"

namespace OptionNames = BrNames::OptionsScreens;

BrMenuSettingsScreen::BrMenuSettingsScreen(BrMainMenu* menu, int priority) : BrMainMenuState(menu, priority)
{
}

void BrMenuSettingsScreen::Exit()
{
    m_Focus.Leave();
    BrMainMenuState::Exit();
}

void BrMenuSettingsScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    // Checked before Escape too, so a screen in a menu that is not activated can neither cancel
    // nor move its focus.
    if (GetMenu() == nullptr || !GetMenu()->GetActivated())
        return;
    if (BrMenuScreenParts::IsEscapeDown(event))
        Cancel();
    else
        m_Focus.ProcessInputEvent(*this, event);
}

BrProfile* BrMenuSettingsScreen::GetProfile() const
{
    BrApplication* application = GetApplication();
    // Null without an application, so callers must test the result.
    return application != nullptr ? application->GetCurrentProfile() : nullptr;
}

void BrMenuSettingsScreen::ReturnToOpener()
{
    if (GetMenu() != nullptr)
        GetMenu()->ReturnToLastScreen(1000.0f);
}

// A void pointer has to be cast back to the type it was made from, so data becomes BrMainMenuState
// first and this class second. Nothing checks the second step: only screens derived from this
// class may use the callback. Null data does nothing.
void BrMenuSettingsScreen::OnCancel(NoxWidget*, NoxCursor*, void* data)
{
    // The click's data is the screen as DeclareButton hands it on.
    if (auto* screen = static_cast<BrMenuSettingsScreen*>(static_cast<BrMainMenuState*>(data)))
        screen->Cancel();
}

void BrMenuSettingsScreen::DeclareCancelButton(BrButton*& button)
{
    DeclareButton(this, button, OptionNames::BACK_TEXT, BrNames::MenuScreens::ANIM_BACK_BUTTON, OnCancel,
                  NoxVector3D(-832.0f, -430.0f, -0.1f));
}

// The arrows stand gap to each side of centre, so they are twice gap apart: centre x 100 with gap
// 40 puts them at 60 and 140.
void BrMenuSettingsScreen::DeclareArrows(BrButton*& previous, BrButton*& next,
                                         NoxWidget::CursorCallback onPrevious,
                                         NoxWidget::CursorCallback onNext, NoxVector3D const& centre,
                                         float gap, float scale)
{
    DeclareButton(this, previous, OptionNames::BACK_TEXT, OptionNames::ANIM_ARROW_LEFT, onPrevious,
                  centre + NoxVector3D(-gap, 0.0f, 0.0f));
    DeclareButton(this, next, OptionNames::BACK_TEXT, OptionNames::ANIM_ARROW_RIGHT, onNext,
                  centre + NoxVector3D(gap, 0.0f, 0.0f));
    for (BrButton* arrow : {previous, next})
        if (arrow != nullptr)
            arrow->SetButtonScale(NoxVector3D(scale, scale, 1.0f));
}
