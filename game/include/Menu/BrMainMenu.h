#pragma once

#include "BrMenu.h"

// The game's menu.
// Minimal stand-in until the menus are built: in place of its first screen it shows the mouse cursor,
// fades the black screen away and writes the game's title and version in the middle of the screen.
class BrMainMenu : public BrMenu
{
public:
    explicit BrMainMenu(BrApplication* application);
    ~BrMainMenu() override;

    void Init() override;
    void Render() override;
};
