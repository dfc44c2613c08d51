#pragma once

#include "BrMainMenuState.h"

// The achievements of the profile.
// Minimal stand-in until the information screens are built: it goes back to the screen it was opened from.
class BrMainMenuStateAchievementsScreen : public BrMainMenuState
{
public:
    explicit BrMainMenuStateAchievementsScreen(BrMainMenu* menu, int priority = 0);

    void Update(float dt) override;
    void Exit() override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

private:
    bool m_Done = false;
};
