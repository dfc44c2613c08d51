/*
 * Shows a screen for a fixed time and then changes to the one MakeNextScreen builds: Enter sets
 * the countdown, Update runs it down, and a click, Escape or a pad press ends it early.
 */
#include "BrMainMenuStateBootScreen.h"

#include "BrMainMenu.h"
#include "NoxInputCodes.h"
#include "NoxInputPress.h"
#include "NoxJoypad.h"
#include "NoxKeyboardEvent.h"

BrMainMenuStateBootScreen::BrMainMenuStateBootScreen(BrMainMenu* menu, int priority) : BrMainMenuState(menu, priority)
{
}

void BrMainMenuStateBootScreen::Enter()
{
    BrMainMenuState::Enter();
    m_RemainingTime = SHOW_TIME;
}

void BrMainMenuStateBootScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    // While the menu is not activated the countdown stands still, so no display time is lost.
    if (GetMenu() == nullptr || !GetMenu()->GetActivated())
        return;
    m_RemainingTime -= dt;
    if (m_RemainingTime < 0.0f)
        MoveOn();
}

void BrMainMenuStateBootScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    if (GetMenu() == nullptr || !GetMenu()->GetActivated())
        return;
    bool const click = event.GetType() == NOX_EVENT_MOUSE_BUTTON_DOWN;
    auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event);
    bool const escape =
        event.GetType() == NOX_EVENT_KEY_DOWN && key != nullptr && key->GetKey() == NOX_KEY_ESCAPE;
    // A pad has no Escape: any of its presses goes on.
    bool const pad =
        dynamic_cast<NoxJoypad const*>(event.GetDevice()) != nullptr && NoxInputPress::IsPress(event);
    if (click || escape || pad)
        MoveOn();
}

// Needs a menu: both callers have already returned when there is none.
void BrMainMenuStateBootScreen::MoveOn()
{
    GetMenu()->ChangeScreen(MakeNextScreen(), 1.0f);
}
