#pragma once

#include "BrGameMode.h"
#include "BrMainMenuStateChoiceScreen.h"

// The first set-up screen: story, survival or time attack. A choice stores the mode in the profile, counts
// one player and goes on to the difficulty (story), the player count (survival) or the level (time
// attack); back returns to the start screen.
class BrMainMenuStateModeSelectScreen : public BrMainMenuStateChoiceScreen
{
public:
    explicit BrMainMenuStateModeSelectScreen(BrMainMenu* menu, int priority = 0);

    // The description of a mode; "INVALID MODE" for any other value.
    void ShowText(int mode);
    NoxLabel* GetDescriptionLabel() const { return m_pDescription; }

protected:
    void Choose(unsigned int choice) override;
    void GoBack() override;
    void ShowDescription(unsigned int choice) override { ShowText(static_cast<int>(choice)); }
    void ShowDescriptionWidgets() override;

private:
    NoxLabel* m_pDescription = nullptr;
};
