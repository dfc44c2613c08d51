#pragma once

#include "BrMainMenuState.h"

// The options of the profile.
// Minimal stand-in until the options screens are built: it goes back to the screen it was opened from.
class BrMainMenuStateOptionsScreen : public BrMainMenuState
{
public:
    explicit BrMainMenuStateOptionsScreen(BrMainMenu* menu, int priority = 0);

    void Update(float dt) override;
    void Exit() override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

private:
    bool m_Done = false;
};
