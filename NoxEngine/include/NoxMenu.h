#pragma once

#include "NoxColor.h"
#include "NoxUnicode.h"
#include "NoxWidget.h"

class NoxFont;
class NoxTimer;
struct NoxMenuDesc;

// A pop-up menu: its children are entries stacked downwards from its origin, action buttons that call a
// function when clicked and sub-menu buttons that open another menu beside themselves. While the
// optimal-size flag is set, every entry takes the widest entry's width and the tallest one's height and
// the menu's quad spans the stack. The menu hides itself, entries and sub-menus included, 0.2 s after a
// cursor has left it unless a cursor then touches its quad or that of a sub-menu open under it (once that
// sub-menu closes, the menu looks again after the same delay); its owner shows it again by turning its
// render and enabled flags back on.
class NoxMenu : public NoxWidget
{
public:
    using NoxWidget::Create;

    static constexpr float EXIT_DELAY = 0.2f; // seconds

    NoxMenu();
    // Gives its timer back to the timer manager, so no delay ends on a deleted menu.
    ~NoxMenu() override;

    // Colour material (clear) from the application's shelf and the exit timer from its timer manager.
    virtual void Create(NoxMenuDesc* desc);

    // Restarts the exit delay.
    void CursorExit(NoxCursor* cursor) override;

    // Appends a button that calls callback(button, cursor, data) when clicked. The menu's font must be set
    // before: the label is measured with it.
    void AddActionButton(NoxUnicode const& text, CursorCallback callback, void* data);
    // Appends a button that opens subMenu, a created menu without parent, which becomes the button's child.
    // NoxTreeNodeException for a null menu or one that already has a parent; nothing is added then.
    void AddSubMenuButton(NoxUnicode const& text, NoxMenu* subMenu);
    // Hands every entry to the object manager for deletion at the end of the frame.
    void ClearButtons();

    void SetBackgroundColor(NoxColor const& color);
    NoxColor GetBackgroundColor() const;
    NoxFont* GetFont() const { return m_Font; }
    float GetFontSizeCoef() const { return m_FontSizeCoef; }
    NoxTimer* GetExitTimer() const { return m_ExitTimer; }

    // Gives every entry the greatest width and height among them, centred where it stands, and spans the
    // menu's quad over the stack, from the first entry's top-left to the last entry's bottom-right.
    void ComputeOptimalSize();

private:
    // Where the next entry goes: under the last one.
    NoxVector3D NextEntryPosition() const;
    void AppendEntry(NoxWidget* entry);

    NoxFont* m_Font; // not owned
    float m_FontSizeCoef;
    NoxTimer* m_ExitTimer; // held by the application's timer manager
};
