#pragma once

#include "BrMainMenuState.h"

// The choice of the game mode.
// Minimal stand-in until the set-up screens are built: it takes the shortest road into a story game for one
// player with the hero his profile names (Razad when none): the story screen when there is one, else
// straight to the loading screen of the first scene.
class BrMainMenuStateModeSelectScreen : public BrMainMenuState
{
public:
    explicit BrMainMenuStateModeSelectScreen(BrMainMenu* menu, int priority = 0);

    void Update(float dt) override;
    void Exit() override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

private:
    bool m_Done = false;
};
