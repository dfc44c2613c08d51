#pragma once

#include "BrMainMenuState.h"

// The choice of the player's profile at start-up.
// Minimal stand-in until the options screens are built: it keeps the current profile and goes on to the start screen.
class BrMainMenuStateProfileScreen : public BrMainMenuState
{
public:
    explicit BrMainMenuStateProfileScreen(BrMainMenu* menu, int priority = 0);

    void Update(float dt) override;
    void Exit() override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

private:
    bool m_Done = false;
};
