#pragma once

#include "BrMainMenuState.h"

class BrMainMenu;

// The screen that offers to continue when the last hero is out.
// Minimal stand-in until the menus are built: it shows nothing and offers nothing.
class BrMainMenuStateContinueScreen : public BrMainMenuState
{
public:
    explicit BrMainMenuStateContinueScreen(BrMainMenu* menu);
    ~BrMainMenuStateContinueScreen() override;

    void Exit() override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
