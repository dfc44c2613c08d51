#pragma once

#include <vector>

class BrMainMenuState;
class NoxInputEvent;
class NoxWidget;

// Keyboard and joypad use of a screen made for the mouse: the arrows, a hat or a stick (and the
// directions of either player's control map) move a focus over the screen's widgets in the order given;
// Return, keypad Enter, a pad's A or Start button (and the jump and start actions of either map) click
// the focused one. Widgets that are not enabled and drawn are passed over. A focused button shows its
// look under the cursor; a focused label takes the focus colour.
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

    // The widgets in focus order (null entries are skipped); the focus goes back to the widget it was on
    // before the last Clear when that is in the list (a screen entered again), else to the first usable one.
    void SetWidgets(std::vector<NoxWidget*> const& widgets);
    void Clear();

    // What the event asks of a focus; `typing` leaves out keys that write a character (a text field has
    // them). A stick counts once it crosses half-way, so one push moves one step.
    static Command ReadCommand(BrMainMenuState const& screen, NoxInputEvent const& event,
                               bool typing = false);

    // Moves or clicks as the event asks; true when the event was used.
    bool Handle(BrMainMenuState const& screen, NoxInputEvent const& event, bool typing = false);
    void Move(int step);
    // Clicks the focused widget, as a press and release of the cursor over it would.
    void Confirm();
    // The focus on that widget when it is in the list and usable.
    void FocusOn(NoxWidget const* widget);

    NoxWidget* GetFocused() const;
    bool IsFocused(NoxWidget const* widget) const { return widget != nullptr && widget == GetFocused(); }

private:
    static bool IsUsable(NoxWidget const* widget);
    void ShowFocus(NoxWidget* widget, bool focused);
    // After a show or hide of widgets the focus may stand on one that cannot be used any more.
    void Refresh();

    std::vector<NoxWidget*> m_Widgets;
    int m_Focused = -1;
    NoxWidget const* m_Remembered = nullptr; // compared only, never used: it may be gone
};
