#pragma once

#include "BrMainMenuStateChoiceScreen.h"

// One or two players, for story and survival. Entering it deletes the players of any earlier game. A
// choice stores the count in the menu and the two-player flag of the group-effort achievement, then goes on
// to the level selection; back returns to the difficulty (story) or the mode (survival).
class BrMainMenuStatePlayerCountSelectScreen : public BrMainMenuStateChoiceScreen
{
public:
    explicit BrMainMenuStatePlayerCountSelectScreen(BrMainMenu* menu, int priority = 0);

protected:
    void PrepareEntry() override;
    void Choose(unsigned int choice) override;
    void GoBack() override;
};
