#pragma once

#include "BrMainMenuState.h"

// The level selection of survival and time attack.
// Minimal stand-in until the set-up screens are built: it goes straight on to the start screen.
class BrMainMenuStateLevelSelectScreen : public BrMainMenuState
{
public:
    explicit BrMainMenuStateLevelSelectScreen(BrMainMenu* menu);

    void Enter() override;
    void Exit() override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
