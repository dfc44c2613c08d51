#pragma once

#include "NoxButton.h"

class NoxMenu;
class NoxTimer;
struct NoxSubMenuButtonDesc;

// A menu entry that opens another menu to its right: when a cursor has rested on it for 0.2 s, or at
// once when clicked. The sub-menu, its second child, hides again 0.2 s after the cursor has left the
// button unless a cursor then touches the sub-menu's quad.
class NoxSubMenuButton : public NoxButton
{
public:
    using NoxButton::Create;

    static constexpr float DELAY = 0.2f; // seconds

    NoxSubMenuButton();
    // Gives both timers back to the timer manager, so no delay ends on a deleted button.
    ~NoxSubMenuButton() override;

    // The button, then the sub-menu placed to its right, hidden, as second child. NoxTreeNodeException,
    // before anything is created, for a null sub-menu or one that already has a parent.
    virtual void Create(NoxSubMenuButtonDesc* desc);

    // Restart the enter and the exit delay.
    void CursorEntered(NoxCursor* cursor) override;
    void CursorExit(NoxCursor* cursor) override;
    // Click callback, then the sub-menu opens.
    void CursorPressedAndReleased(NoxCursor* cursor) override;

    // The second child; NoxArrayException once it is gone.
    NoxMenu* GetSubMenu() const;
    // Places the sub-menu against the button's right side (the menu may have resized the button since)
    // and shows it.
    void OpenSubMenu();

    NoxTimer* GetEnteredTimer() const { return m_EnteredTimer; }
    NoxTimer* GetExitedTimer() const { return m_ExitedTimer; }

private:
    NoxTimer* m_EnteredTimer; // held by the application's timer manager
    NoxTimer* m_ExitedTimer;
};
