#pragma once

#include "BrMenuState.h"

class BrMainMenu;

// The screen that offers to continue when the last hero is out.
// Minimal stand-in until the menus are built: it shows nothing and offers nothing.
class BrMainMenuStateContinueScreen : public BrMenuState
{
public:
    explicit BrMainMenuStateContinueScreen(BrMainMenu* menu);
    ~BrMainMenuStateContinueScreen() override;
};
