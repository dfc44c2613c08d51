#include "BrMenuFocus.h"

#include "BrAction.h"
#include "BrButton.h"
#include "BrMainMenuState.h"
#include "BrMenuScreenParts.h"
#include "NoxColor.h"
#include "NoxInputCodes.h"
#include "NoxJoypad.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"

namespace
{
NoxColor const kFocusColour(1.0f, 0.7f, 0.15f, 1.0f);
NoxColor const kPlainColour(1.0f, 1.0f, 1.0f, 1.0f);
float const kStickThreshold = 0.5f; // of the axis range

BrMenuFocus::Command FromKey(NoxKeyboardEvent const& key, bool typing)
{
    switch (key.GetKey())
    {
    case NOX_KEY_UP:
    case NOX_KEY_LEFT:
        return BrMenuFocus::Command::PREVIOUS;
    case NOX_KEY_DOWN:
    case NOX_KEY_RIGHT:
        return BrMenuFocus::Command::NEXT;
    case NOX_KEY_RETURN:
    case NOX_KEY_NUMPAD_ENTER:
        return typing ? BrMenuFocus::Command::NONE : BrMenuFocus::Command::CONFIRM;
    default:
        return BrMenuFocus::Command::NONE;
    }
}

BrMenuFocus::Command FromJoypad(NoxInputEvent const& event)
{
    if (auto const* button = dynamic_cast<NoxJoypadButtonEvent const*>(&event))
        return event.GetType() == NOX_EVENT_JOYPAD_BUTTON_DOWN &&
                       (button->GetButton() == NOX_JOYPAD_A || button->GetButton() == NOX_JOYPAD_START)
                   ? BrMenuFocus::Command::CONFIRM
                   : BrMenuFocus::Command::NONE;
    if (auto const* hat = dynamic_cast<NoxJoypadHatEvent const*>(&event))
    {
        switch (hat->GetHatPosition())
        {
        case NOX_HAT_UP:
        case NOX_HAT_LEFT:
            return BrMenuFocus::Command::PREVIOUS;
        case NOX_HAT_DOWN:
        case NOX_HAT_RIGHT:
            return BrMenuFocus::Command::NEXT;
        default:
            return BrMenuFocus::Command::NONE;
        }
    }
    auto const* axis = dynamic_cast<NoxJoypadAxisEvent const*>(&event);
    auto const* joypad = dynamic_cast<NoxJoypad const*>(event.GetDevice());
    if (axis == nullptr || joypad == nullptr)
        return BrMenuFocus::Command::NONE;
    // Only the move that crosses the threshold counts, so a held stick steps once.
    float const now = joypad->GetAxisValue(axis->GetAxis());
    float const before = now - axis->GetVelocity();
    // Axis 1 is positive upwards; x to the right.
    bool const vertical = axis->GetAxis() == NOX_JOYPAD_LEFT_Y || axis->GetAxis() == NOX_JOYPAD_RIGHT_Y;
    if (now >= kStickThreshold && before < kStickThreshold)
        return vertical ? BrMenuFocus::Command::PREVIOUS : BrMenuFocus::Command::NEXT;
    if (now <= -kStickThreshold && before > -kStickThreshold)
        return vertical ? BrMenuFocus::Command::NEXT : BrMenuFocus::Command::PREVIOUS;
    return BrMenuFocus::Command::NONE;
}
} // namespace

void BrMenuFocus::SetWidgets(std::vector<NoxWidget*> const& widgets)
{
    NoxWidget const* const remembered = GetFocused() != nullptr ? GetFocused() : m_Remembered;
    Clear();
    m_Widgets = widgets;
    Refresh();
    FocusOn(remembered);
}

void BrMenuFocus::Clear()
{
    if (NoxWidget* focused = GetFocused())
    {
        ShowFocus(focused, false);
        m_Remembered = focused;
    }
    m_Widgets.clear();
    m_Focused = -1;
}

BrMenuFocus::Command BrMenuFocus::ReadCommand(BrMainMenuState const& screen, NoxInputEvent const& event,
                                              bool typing)
{
    if (auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event))
    {
        if (event.GetType() != NOX_EVENT_KEY_DOWN)
            return Command::NONE;
        Command const command = FromKey(*key, typing);
        // A key that writes a character belongs to the text field while one is typed in.
        if (command != Command::NONE || (typing && key->GetUnicode().Length() > 0))
            return command;
    }
    else
    {
        Command const command = FromJoypad(event);
        if (command != Command::NONE)
            return command;
    }
    for (unsigned int player = 0; player < 2; ++player)
    {
        using BrMenuScreenParts::IsActionInEvent;
        if (IsActionInEvent(screen, player, ACTION_UP, event) ||
            IsActionInEvent(screen, player, ACTION_LEFT, event))
            return Command::PREVIOUS;
        if (IsActionInEvent(screen, player, ACTION_DOWN, event) ||
            IsActionInEvent(screen, player, ACTION_RIGHT, event))
            return Command::NEXT;
        if (event.GetType() != NOX_EVENT_KEY_UP && event.GetType() != NOX_EVENT_JOYPAD_BUTTON_UP &&
            (IsActionInEvent(screen, player, ACTION_JUMP, event) ||
             IsActionInEvent(screen, player, ACTION_START, event)))
            return Command::CONFIRM;
    }
    return Command::NONE;
}

bool BrMenuFocus::Handle(BrMainMenuState const& screen, NoxInputEvent const& event, bool typing)
{
    switch (ReadCommand(screen, event, typing))
    {
    case Command::PREVIOUS:
        Move(-1);
        return true;
    case Command::NEXT:
        Move(1);
        return true;
    case Command::CONFIRM:
        Confirm();
        return true;
    default:
        return false;
    }
}

void BrMenuFocus::Move(int step)
{
    Refresh();
    int const count = static_cast<int>(m_Widgets.size());
    if (count == 0)
        return;
    int at = m_Focused < 0 ? (step > 0 ? -1 : 0) : m_Focused;
    for (int tried = 0; tried < count; ++tried)
    {
        at = ((at + step) % count + count) % count;
        if (IsUsable(m_Widgets[static_cast<size_t>(at)]))
        {
            if (NoxWidget* focused = GetFocused())
                ShowFocus(focused, false);
            m_Focused = at;
            ShowFocus(m_Widgets[static_cast<size_t>(at)], true);
            return;
        }
    }
}

void BrMenuFocus::Confirm()
{
    Refresh();
    if (NoxWidget* focused = GetFocused())
        focused->CursorPressedAndReleased(nullptr);
}

void BrMenuFocus::FocusOn(NoxWidget const* widget)
{
    for (size_t i = 0; i < m_Widgets.size(); ++i)
        if (m_Widgets[i] == widget && IsUsable(widget))
        {
            if (NoxWidget* focused = GetFocused())
                ShowFocus(focused, false);
            m_Focused = static_cast<int>(i);
            ShowFocus(m_Widgets[i], true);
            return;
        }
}

NoxWidget* BrMenuFocus::GetFocused() const
{
    return m_Focused >= 0 && m_Focused < static_cast<int>(m_Widgets.size())
               ? m_Widgets[static_cast<size_t>(m_Focused)]
               : nullptr;
}

bool BrMenuFocus::IsUsable(NoxWidget const* widget)
{
    return widget != nullptr && widget->GetEnabled() && widget->GetRender();
}

void BrMenuFocus::ShowFocus(NoxWidget* widget, bool focused)
{
    if (auto* button = dynamic_cast<BrButton*>(widget))
        button->SetBackgroundFrame(focused ? 1 : 0);
    else if (auto* label = dynamic_cast<NoxLabel*>(widget))
        label->SetFontColor(focused ? kFocusColour : kPlainColour);
}

void BrMenuFocus::Refresh()
{
    NoxWidget* focused = GetFocused();
    if (focused != nullptr && IsUsable(focused))
        return;
    if (focused != nullptr)
        ShowFocus(focused, false);
    m_Focused = -1;
    for (size_t i = 0; i < m_Widgets.size(); ++i)
        if (IsUsable(m_Widgets[i]))
        {
            m_Focused = static_cast<int>(i);
            ShowFocus(m_Widgets[i], true);
            return;
        }
}
