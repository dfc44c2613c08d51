#include "BrMenuFocus.h"

#include "BrAction.h"
#include "BrApplication.h"
#include "BrButton.h"
#include "BrControlMap.h"
#include "BrMainMenuState.h"
#include "BrProfile.h"

namespace
{
bool IsEitherPlayersAction(BrMainMenuState const& screen, BrAction action, NoxInputEvent const& event)
{
    BrApplication* application = screen.GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    if (profile == nullptr)
        return false;
    for (unsigned int player = 0; player < 2; ++player)
        if (BrControlMap* map = profile->GetControlMap(player))
            if (map->TestActionInEvent(action, event))
                return true;
    return false;
}
} // namespace

void BrMenuFocus::SetButtons(std::vector<BrButton*> const& buttons)
{
    Leave();
    m_Buttons.clear();
    for (BrButton* button : buttons)
        if (button != nullptr)
            m_Buttons.emplace_back(button);
    m_Focus = -1;
}

BrButton* BrMenuFocus::GetButton(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return nullptr;
    return m_Buttons[static_cast<size_t>(index)].GetAs<BrButton>();
}

bool BrMenuFocus::IsUsable(int index) const
{
    BrButton* button = GetButton(index);
    return button != nullptr && button->GetEnabled() && button->GetRender();
}

BrButton* BrMenuFocus::GetFocused() const
{
    return GetButton(m_Focus);
}

void BrMenuFocus::Move(int step)
{
    int const count = static_cast<int>(m_Buttons.size());
    if (count == 0 || step == 0)
        return;
    int next = m_Focus < 0 ? (step > 0 ? -1 : count) : m_Focus;
    for (int tries = 0; tries < count; ++tries)
    {
        next = ((next + (step > 0 ? 1 : -1)) % count + count) % count;
        if (!IsUsable(next))
            continue;
        if (next == m_Focus)
            return;
        Leave();
        m_Focus = next;
        GetButton(m_Focus)->CursorEntered(nullptr);
        return;
    }
}

bool BrMenuFocus::Press()
{
    if (!IsUsable(m_Focus))
        Move(1);
    BrButton* button = IsUsable(m_Focus) ? GetFocused() : nullptr;
    if (button == nullptr)
        return false;
    button->CursorPressed(nullptr);
    button->CursorPressedAndReleased(nullptr);
    return true;
}

void BrMenuFocus::Leave()
{
    if (BrButton* button = GetFocused())
        button->CursorExit(nullptr);
}

bool BrMenuFocus::ProcessInputEvent(BrMainMenuState const& screen, NoxInputEvent const& event)
{
    if (int const step = GetStep(screen, event))
    {
        Move(step);
        return true;
    }
    return IsConfirm(screen, event) && Press();
}

int BrMenuFocus::GetStep(BrMainMenuState const& screen, NoxInputEvent const& event)
{
    if (IsEitherPlayersAction(screen, ACTION_UP, event) || IsEitherPlayersAction(screen, ACTION_LEFT, event))
        return -1;
    if (IsEitherPlayersAction(screen, ACTION_DOWN, event) ||
        IsEitherPlayersAction(screen, ACTION_RIGHT, event))
        return 1;
    return 0;
}

bool BrMenuFocus::IsConfirm(BrMainMenuState const& screen, NoxInputEvent const& event)
{
    return IsEitherPlayersAction(screen, ACTION_JUMP, event) ||
           IsEitherPlayersAction(screen, ACTION_START, event);
}
