#pragma once

#include "BrMainMenuState.h"

// A second player joins a running one-player game.
// Minimal stand-in until the set-up screens are built: the second player comes in at once with the hero
// after the first one's and play goes on. Available from levels.
class BrMainMenuStateDropInScreen : public BrMainMenuState
{
public:
    explicit BrMainMenuStateDropInScreen(BrMainMenu* menu, int priority = 0);

    void Update(float dt) override;
    void Exit() override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

private:
    bool m_Done = false;
};
