#pragma once

#include "NoxGameAssetHandle.h"

#include <vector>

class BrButton;
class BrMainMenuState;
class NoxInputEvent;
class NoxWidget;

// A focus over a screen's buttons and clickable labels for those who play without the mouse: the arrow
// keys, a pad's hat or stick and either player's up or left action move it to the previous widget, down or
// right to the next (wrapping, skipping widgets not enabled and drawn); Return, keypad Enter, a pad's A or
// Start button and either player's jump or start action press the focused one. A focused button looks and
// sounds as under the cursor and runs its enter callback, so a screen's hover feedback serves the keys as
// well; a focused label takes the focus colour.
// The pointer and the keys share the one highlight: a button or label of the list that the pointer enters
// takes the focus (what the keys lit goes out), and the pointer leaving it takes the light with it, the next
// move going on from there.
class BrMenuFocus
{
public:
    enum class Command
    {
        NONE,
        PREVIOUS,
        NEXT,
        CONFIRM
    };

    BrMenuFocus() = default;
    // Its buttons let go of it.
    ~BrMenuFocus();
    BrMenuFocus(BrMenuFocus const&) = delete;
    BrMenuFocus& operator=(BrMenuFocus const&) = delete;

    // The widgets in focus order. Nothing is focused until the first move, unless the focus was on one of
    // them before the last Leave (a screen entered again), where it comes back.
    void SetButtons(std::vector<BrButton*> const& buttons);
    void SetWidgets(std::vector<NoxWidget*> const& widgets);
    // The widget a question falls back on (its safe answer): with nothing lit, the first move lights it
    // and a press presses it. Cleared by SetWidgets.
    void SetDefault(NoxWidget const* widget);
    // The widgets stand in one row, left to right (a question's answers): left and right go to the
    // neighbour on that side, without wrapping, and with nothing lit to the end on that side; up and down
    // still step through the list.
    void SetRow(bool row) { m_Row = row; }
    // The widgets stand in rows, top to bottom, each left to right (a screen of columns): the focus order
    // is the rows' in turn. Up and down go to the next row that has a usable widget (wrapping), to its
    // widget nearest across to where the keys' column started; left and right go to the neighbour on that
    // side in the row, nothing past its ends. Nothing lit: the first move lights as in a list.
    void SetRows(std::vector<std::vector<NoxWidget*>> const& rows);
    // True when the event moved the focus or pressed a widget. `typing` leaves out the keys that write a
    // character, and Return, which belong to a text field.
    bool ProcessInputEvent(BrMainMenuState const& screen, NoxInputEvent const& event, bool typing = false);
    // The moves alone: true when the event moved the focus.
    bool ProcessMove(BrMainMenuState const& screen, NoxInputEvent const& event, bool typing = false);
    void Move(int step);
    // To the neighbour on that side (-1 left, +1 right) of a row, or its end on that side when nothing is
    // lit; nothing past an end.
    void MoveToSide(int side);
    // Presses the focused widget (none focused: the first usable one); false when there is none.
    bool Press();
    // The focused widget loses its lit look; the next move starts from it again.
    void Leave();
    // The focus on that widget when it is in the list and usable.
    void FocusOn(NoxWidget const* widget);
    NoxWidget* GetFocused() const;
    // From the widgets of the list: a pointer entered or left one.
    void PointerEntered(NoxWidget const* widget);
    void PointerLeft(NoxWidget const* widget);
    bool IsFocused(NoxWidget const* widget) const { return widget != nullptr && widget == GetFocused(); }

    // What the event asks of a focus. A stick counts once it crosses half-way, so one push is one step.
    static Command ReadCommand(BrMainMenuState const& screen, NoxInputEvent const& event,
                               bool typing = false);
    // -1 for a move to the previous widget, +1 to the next, 0 otherwise.
    static int GetStep(BrMainMenuState const& screen, NoxInputEvent const& event);
    static bool IsConfirm(BrMainMenuState const& screen, NoxInputEvent const& event);
    // -1 for a move to the left (the left arrow, a pad's hat or stick pushed left, either player's left
    // action), +1 to the right, 0 for anything else.
    static int GetSide(BrMainMenuState const& screen, NoxInputEvent const& event);

private:
    NoxWidget* GetWidget(int index) const;
    int IndexOf(NoxWidget const* widget) const;
    // Has the buttons of the list report the pointer to this focus, or no longer.
    void HookButtons(bool hook);
    // Moves the lit look from the focused widget to this one.
    void LightUp(int index);
    // The focus on the widget, the one before losing its lit look, without lighting it; false when it is
    // not in the list or not usable.
    bool StandOn(NoxWidget const* widget);
    bool IsUsable(int index) const;
    // The grid's moves (SetRows).
    void MoveAcross(int side);
    void MoveDown(int step);
    float ColumnOf(int index) const;
    static void ShowFocus(NoxWidget* widget, bool focused);

    std::vector<NoxGameAssetHandle> m_Widgets;
    int m_Focus = -1; // none
    // With none focused, where the pointer took the light away: the next move goes on from there.
    int m_Resume = -1;
    int m_Default = -1; // none: the first move lights an end of the list
    bool m_Row = false;
    std::vector<int> m_RowOf; // the row of each widget, empty unless SetRows
    // Where across a run of up and down moves started, so that a narrower row between keeps the column.
    float m_Column = 0.0f;
    bool m_KeepsColumn = false;
};
