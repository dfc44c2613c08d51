#pragma once

class BrMenu;

// The base of every screen of the menu.
// Minimal stand-in until the menus are built: a screen only knows its menu.
class BrMenuState
{
public:
    explicit BrMenuState(BrMenu* menu);
    BrMenuState(BrMenuState const&) = delete;
    BrMenuState& operator=(BrMenuState const&) = delete;
    virtual ~BrMenuState();

    BrMenu* GetMenu() const { return m_Menu; }

private:
    BrMenu* m_Menu;
};
