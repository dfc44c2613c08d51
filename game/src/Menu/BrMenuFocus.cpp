/*
 * Keeps one widget of a menu's list lit and turns keys, joypad input and the pointer into moves
 * and presses of it. ProcessInputEvent tries ProcessMove first and then a confirm; ReadCommand and
 * GetSide translate the event, and the moving methods pick a usable widget and hand it to LightUp.
 * m_Focus is the lit index; when the pointer leaves, it becomes -1 and m_Resume remembers the
 * place for the next move. The list is a plain run of widgets, or a grid once SetRows has filled
 * m_RowOf with a row number for each one.
 */
#include "BrMenuFocus.h"

#include "BrAction.h"
#include "BrApplication.h"
#include "BrButton.h"
#include "BrControlMap.h"
#include "BrMainMenuState.h"
#include "BrProfile.h"
#include "NoxColor.h"
#include "NoxInputCodes.h"
#include "NoxInputPress.h"
#include "NoxJoypad.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"

#include <cmath>

namespace
{
// Labels take these colours; a button shows its focus through its cursor calls instead. A label
// that loses the focus goes white, whatever colour it had before.
NoxColor const kFocusColour(1.0f, 0.7f, 0.15f, 1.0f);
NoxColor const kPlainColour(1.0f, 1.0f, 1.0f, 1.0f);

// A press of the action by either player's map (NoxInputPress): a stick's drift moves nothing.
bool IsEitherPlayersAction(BrMainMenuState const& screen, BrAction action, NoxInputEvent const& event)
{
    BrApplication* application = screen.GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    if (profile == nullptr)
        return false;
    // Either player can steer the menu; a player without a control map is passed over.
    for (unsigned int player = 0; player < 2; ++player)
        if (BrControlMap* map = profile->GetControlMap(player))
            if (map->TestActionInEvent(action, event))
                return true;
    return false;
}

// A label of a focus's list tells it of the pointer as a button does.
void OnLabelEntered(NoxWidget* widget, NoxCursor* cursor, void* data)
{
    // The focus makes its own widget calls with a null cursor, so a null one is not taken for the
    // pointer.
    if (cursor != nullptr)
        static_cast<BrMenuFocus*>(data)->PointerEntered(widget);
}

void OnLabelLeft(NoxWidget* widget, NoxCursor* cursor, void* data)
{
    if (cursor != nullptr)
        static_cast<BrMenuFocus*>(data)->PointerLeft(widget);
}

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
        // While a text is typed, Enter is no confirm; the arrows still move the focus.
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
        if (!NoxInputPress::IsPress(event))
            return BrMenuFocus::Command::NONE;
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
    // Axis 1 is positive upwards; x to the right.
    bool const vertical = axis->GetAxis() == NOX_JOYPAD_LEFT_Y || axis->GetAxis() == NOX_JOYPAD_RIGHT_Y;
    int const crossing = NoxInputPress::StickCrossing(event);
    // A Y axis pushed up crosses positively and goes back in the list, while an X axis pushed to
    // the right goes on. A crossing of zero gives no command.
    if (crossing > 0)
        return vertical ? BrMenuFocus::Command::PREVIOUS : BrMenuFocus::Command::NEXT;
    if (crossing < 0)
        return vertical ? BrMenuFocus::Command::NEXT : BrMenuFocus::Command::PREVIOUS;
    return BrMenuFocus::Command::NONE;
}
} // namespace

BrMenuFocus::~BrMenuFocus()
{
    // The hooked widgets hold a pointer to this object, so they must let go of it before it dies.
    HookButtons(false);
}

void BrMenuFocus::SetButtons(std::vector<BrButton*> const& buttons)
{
    SetWidgets(std::vector<NoxWidget*>(buttons.begin(), buttons.end()));
}

// Replaces the list but keeps the light on the widget that had it, if that one is in the new list
// and usable. The default and the rows are dropped, so SetDefault has to come after this call.
void BrMenuFocus::SetWidgets(std::vector<NoxWidget*> const& widgets)
{
    NoxWidget const* const before = GetFocused();
    // The old light and hooks are taken off while m_Widgets still holds the old list, since both
    // work through it.
    Leave();
    HookButtons(false);
    m_Widgets.clear();
    for (NoxWidget* widget : widgets)
        if (widget != nullptr)
            m_Widgets.emplace_back(widget);
    HookButtons(true);
    m_Focus = -1;
    m_Resume = -1;
    m_Default = -1;
    m_RowOf.clear();
    FocusOn(before);
}

void BrMenuFocus::SetRows(std::vector<std::vector<NoxWidget*>> const& rows)
{
    std::vector<NoxWidget*> widgets;
    std::vector<int> rowOf;
    for (size_t row = 0; row < rows.size(); ++row)
        for (NoxWidget* widget : rows[row])
            if (widget != nullptr)
            {
                widgets.push_back(widget);
                rowOf.push_back(static_cast<int>(row));
            }
    SetWidgets(widgets);
    // Set last, because SetWidgets clears m_RowOf. Rows of {a, b} and {c} give 0, 0, 1; null
    // widgets were left out of both lists, so the indexes match.
    m_RowOf = rowOf;
}

// Unhooking touches a widget only while it still points at this focus, so one that another focus
// has taken over keeps its new hooks.
void BrMenuFocus::HookButtons(bool hook)
{
    for (int i = 0; i < static_cast<int>(m_Widgets.size()); ++i)
        if (auto* button = dynamic_cast<BrButton*>(GetWidget(i)))
        {
            if (hook)
                button->SetMenuFocus(this);
            else if (button->GetMenuFocus() == this)
                button->SetMenuFocus(nullptr);
        }
        else if (auto* label = dynamic_cast<NoxLabel*>(GetWidget(i)))
        {
            bool const ours = label->GetEnterCallback() == OnLabelEntered && label->GetEnterData() == this;
            if (hook || ours)
            {
                label->SetEnterCallback(hook ? OnLabelEntered : nullptr, hook ? this : nullptr);
                label->SetExitCallback(hook ? OnLabelLeft : nullptr, hook ? this : nullptr);
            }
        }
}

void BrMenuFocus::SetDefault(NoxWidget const* widget)
{
    // A null or unknown widget gives -1, which stands for no default.
    m_Default = IndexOf(widget);
}

int BrMenuFocus::IndexOf(NoxWidget const* widget) const
{
    for (int i = 0; i < static_cast<int>(m_Widgets.size()); ++i)
        if (widget != nullptr && GetWidget(i) == widget)
            return i;
    return -1;
}

// An index outside the list gives null, so callers can pass -1 for no focus without a test of
// their own.
NoxWidget* BrMenuFocus::GetWidget(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Widgets.size()))
        return nullptr;
    return m_Widgets[static_cast<size_t>(index)].GetAs<NoxWidget>();
}

bool BrMenuFocus::IsUsable(int index) const
{
    NoxWidget* widget = GetWidget(index);
    return widget != nullptr && widget->GetEnabled() && widget->GetRender();
}

NoxWidget* BrMenuFocus::GetFocused() const
{
    return GetWidget(m_Focus);
}

void BrMenuFocus::ShowFocus(NoxWidget* widget, bool focused)
{
    if (auto* button = dynamic_cast<BrButton*>(widget))
    {
        if (focused)
            button->CursorEntered(nullptr);
        else
            button->CursorExit(nullptr);
    }
    else if (auto* label = dynamic_cast<NoxLabel*>(widget))
        label->SetFontColor(focused ? kFocusColour : kPlainColour);
}

// Steps to the next usable widget and wraps at both ends. With nothing lit it goes on from where
// the pointer left, or else lights the default, or else begins at the end of the list that the
// step comes from.
void BrMenuFocus::Move(int step)
{
    int const count = static_cast<int>(m_Widgets.size());
    if (count == 0 || step == 0)
        return;
    if (m_Focus < 0 && m_Resume < 0 && IsUsable(m_Default))
    {
        LightUp(m_Default);
        return;
    }
    // Starting at -1 or at count makes the first step land on the first or the last widget.
    int next = m_Focus >= 0 ? m_Focus : m_Resume >= 0 ? m_Resume : (step > 0 ? -1 : count);
    for (int tries = 0; tries < count; ++tries)
    {
        // Adding count keeps the remainder from going negative: with 4 widgets, a step back from 0
        // gives (-1 + 4) % 4 = 3, and a step on from 3 gives 0. The loop tries each index once, so
        // a list with nothing usable leaves the focus unchanged.
        next = ((next + (step > 0 ? 1 : -1)) % count + count) % count;
        if (!IsUsable(next))
            continue;
        LightUp(next);
        return;
    }
}

// Moves along a row without wrapping; at the end the light stays where it is.
void BrMenuFocus::MoveToSide(int side)
{
    int const count = static_cast<int>(m_Widgets.size());
    if (count == 0 || side == 0)
        return;
    int const step = side > 0 ? 1 : -1;
    // Nothing lit: the end on that side, or the nearest usable one to it.
    int const from = m_Focus >= 0 ? m_Focus + step : (step > 0 ? count - 1 : 0);
    // With 5 widgets and nothing lit, a step to the right looks at 4, then 3, then 2, inwards from
    // the end it points at.
    int const towards = m_Focus >= 0 ? step : -step;
    for (int next = from; next >= 0 && next < count; next += towards)
        if (IsUsable(next))
        {
            LightUp(next);
            return;
        }
}

// Needs m_RowOf filled, which ProcessMove checks. It stays within the row: with rows 0, 0, 1, a
// step right from index 1 meets row 1 and stops, so the light does not move.
void BrMenuFocus::MoveAcross(int side)
{
    int const from = m_Focus >= 0 ? m_Focus : m_Resume;
    if (from < 0)
    {
        Move(side);
        return;
    }
    int const step = side > 0 ? 1 : -1;
    int const count = static_cast<int>(m_Widgets.size());
    for (int next = from + step; next >= 0 && next < count && m_RowOf[next] == m_RowOf[from]; next += step)
        if (IsUsable(next))
        {
            LightUp(next);
            return;
        }
}

// Goes to the row below, or to the one above for a step of -1, wrapping at both ends, and lights
// the widget whose x lies nearest the column. Rows with nothing usable are passed over. Needs
// m_RowOf filled, like MoveAcross.
void BrMenuFocus::MoveDown(int step)
{
    int const from = m_Focus >= 0 ? m_Focus : m_Resume;
    if (from < 0)
    {
        Move(step);
        return;
    }
    // The column is that of the widget where the vertical walk began. Going from x 300 through a
    // row whose one widget is at 0, the row after it is still searched around 300.
    float const column = m_KeepsColumn ? m_Column : ColumnOf(from);
    // SetRows numbers the rows in rising order, so the last entry holds the highest number.
    int const rows = m_RowOf.back() + 1;
    int row = m_RowOf[from];
    for (int tries = 0; tries < rows; ++tries)
    {
        row = ((row + step) % rows + rows) % rows;
        int nearest = -1;
        // The strict comparison leaves a tie to the earlier widget.
        for (int i = 0; i < static_cast<int>(m_Widgets.size()); ++i)
            if (m_RowOf[i] == row && IsUsable(i) &&
                (nearest < 0 || std::fabs(ColumnOf(i) - column) < std::fabs(ColumnOf(nearest) - column)))
                nearest = i;
        if (nearest >= 0)
        {
            LightUp(nearest);
            // These follow LightUp because it clears m_KeepsColumn; set before it, the column
            // would be forgotten.
            m_Column = column;
            m_KeepsColumn = true;
            return;
        }
    }
}

float BrMenuFocus::ColumnOf(int index) const
{
    NoxWidget const* widget = GetWidget(index);
    return widget != nullptr ? widget->GetPosition().GetX() : 0.0f;
}

// The key moves end here. It forgets the kept column, which MoveDown then sets again, and drops
// the place the pointer left.
void BrMenuFocus::LightUp(int index)
{
    m_KeepsColumn = false;
    m_Resume = -1;
    if (index == m_Focus)
        return;
    // Leave finds the old widget through m_Focus, so it has to run before the index changes.
    Leave();
    m_Focus = index;
    ShowFocus(GetWidget(m_Focus), true);
}

bool BrMenuFocus::Press()
{
    // With nothing lit, the default or the first usable widget, wherever the pointer was.
    if (!IsUsable(m_Focus))
    {
        // Clearing m_Resume lets Move fall back on the default. If a lit widget has become
        // unusable, the move goes on from its index instead.
        m_Resume = -1;
        Move(1);
    }
    // Asked again, since Move changes nothing when no widget is usable.
    NoxWidget* widget = IsUsable(m_Focus) ? GetFocused() : nullptr;
    if (widget == nullptr)
        return false;
    // One key press stands for a whole click, so both halves are sent, the press first.
    widget->CursorPressed(nullptr);
    widget->CursorPressedAndReleased(nullptr);
    return true;
}

// Puts the light out but leaves m_Focus as it is; SetWidgets, LightUp and StandOn set the new
// index after calling it.
void BrMenuFocus::Leave()
{
    if (NoxWidget* widget = GetFocused())
        ShowFocus(widget, false);
}

void BrMenuFocus::FocusOn(NoxWidget const* widget)
{
    if (StandOn(widget))
        ShowFocus(GetFocused(), true);
}

void BrMenuFocus::PointerEntered(NoxWidget const* widget)
{
    // The pointer has lit a button already; a label takes the focus colour.
    if (dynamic_cast<BrButton const*>(widget) != nullptr)
        StandOn(widget);
    else
        FocusOn(widget);
}

// Makes the widget the current one without lighting it: a button under the pointer is lit already,
// and FocusOn adds the light where it is needed. An unknown or unusable widget changes nothing and
// returns false.
bool BrMenuFocus::StandOn(NoxWidget const* widget)
{
    int const index = IndexOf(widget);
    if (!IsUsable(index))
        return false;
    if (index != m_Focus)
        Leave();
    m_Focus = index;
    m_Resume = -1;
    m_KeepsColumn = false;
    return true;
}

void BrMenuFocus::PointerLeft(NoxWidget const* widget)
{
    if (widget == nullptr || widget != GetFocused())
        return;
    // Its light went with the pointer; a label's goes out here.
    if (dynamic_cast<BrButton const*>(widget) == nullptr)
        ShowFocus(GetFocused(), false);
    // The place is kept so that the next key goes on from here: after the pointer leaves index 2,
    // a step down tries 3 and not the first widget.
    m_Resume = m_Focus;
    m_Focus = -1;
}

// True means that the event was used up. A confirm that finds nothing usable to press returns
// false.
bool BrMenuFocus::ProcessInputEvent(BrMainMenuState const& screen, NoxInputEvent const& event, bool typing)
{
    if (ProcessMove(screen, event, typing))
        return true;
    return ReadCommand(screen, event, typing) == Command::CONFIRM && Press();
}

bool BrMenuFocus::ProcessMove(BrMainMenuState const& screen, NoxInputEvent const& event, bool typing)
{
    bool const grid = !m_RowOf.empty();
    // In a row or grid, left and right are sideways moves and must be taken out before
    // ReadCommand, which reads them as previous and next. While a text is typed this step is
    // skipped.
    if ((m_Row || grid) && !typing)
        if (int const side = GetSide(screen, event))
        {
            if (grid)
                MoveAcross(side);
            else
                MoveToSide(side);
            // The event is used up even when the light is at the end of its row and stays there.
            return true;
        }
    Command const command = ReadCommand(screen, event, typing);
    if (command != Command::PREVIOUS && command != Command::NEXT)
        return false;
    int const step = command == Command::NEXT ? 1 : -1;
    if (grid)
        MoveDown(step);
    else
        Move(step);
    return true;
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
    // The players' maps come after the fixed keys and buttons, so a binding cannot give an arrow
    // key another meaning here.
    if (IsEitherPlayersAction(screen, ACTION_UP, event) || IsEitherPlayersAction(screen, ACTION_LEFT, event))
        return Command::PREVIOUS;
    if (IsEitherPlayersAction(screen, ACTION_DOWN, event) ||
        IsEitherPlayersAction(screen, ACTION_RIGHT, event))
        return Command::NEXT;
    // A release ends here, so letting go of a button bound to jump or start does not confirm.
    if (event.GetType() == NOX_EVENT_KEY_UP || event.GetType() == NOX_EVENT_JOYPAD_BUTTON_UP)
        return Command::NONE;
    if (IsEitherPlayersAction(screen, ACTION_JUMP, event) ||
        IsEitherPlayersAction(screen, ACTION_START, event))
        return Command::CONFIRM;
    return Command::NONE;
}

// Reduces the command to -1, 1 or 0; a confirm counts as 0.
int BrMenuFocus::GetStep(BrMainMenuState const& screen, NoxInputEvent const& event)
{
    Command const command = ReadCommand(screen, event);
    return command == Command::PREVIOUS ? -1 : command == Command::NEXT ? 1 : 0;
}

bool BrMenuFocus::IsConfirm(BrMainMenuState const& screen, NoxInputEvent const& event)
{
    return ReadCommand(screen, event) == Command::CONFIRM;
}

// Negative for left, positive for right, zero for neither. A key or button that is not sideways by
// itself still counts when a player's map binds it to left or right.
int BrMenuFocus::GetSide(BrMainMenuState const& screen, NoxInputEvent const& event)
{
    if (auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event))
    {
        if (event.GetType() == NOX_EVENT_KEY_DOWN && key->GetKey() == NOX_KEY_LEFT)
            return -1;
        if (event.GetType() == NOX_EVENT_KEY_DOWN && key->GetKey() == NOX_KEY_RIGHT)
            return 1;
    }
    else if (auto const* hat = dynamic_cast<NoxJoypadHatEvent const*>(&event))
    {
        // A hat event that is no press ends here, without asking the maps.
        if (!NoxInputPress::IsPress(event))
            return 0;
        if (hat->GetHatPosition() == NOX_HAT_LEFT)
            return -1;
        if (hat->GetHatPosition() == NOX_HAT_RIGHT)
            return 1;
    }
    else if (auto const* axis = dynamic_cast<NoxJoypadAxisEvent const*>(&event))
    {
        auto const* joypad = dynamic_cast<NoxJoypad const*>(event.GetDevice());
        bool const across = axis->GetAxis() == NOX_JOYPAD_LEFT_X || axis->GetAxis() == NOX_JOYPAD_RIGHT_X;
        if (joypad != nullptr && across)
            if (int const crossing = NoxInputPress::StickCrossing(event))
                return crossing;
    }
    if (IsEitherPlayersAction(screen, ACTION_LEFT, event))
        return -1;
    if (IsEitherPlayersAction(screen, ACTION_RIGHT, event))
        return 1;
    return 0;
}
