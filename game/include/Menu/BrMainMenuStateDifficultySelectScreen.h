#pragma once

#include "BrDifficulty.h"
#include "BrMainMenuStateChoiceScreen.h"

// The difficulty of a story game: easy, normal, hard or extreme, each with its description (one of four
// labels at the same place is drawn). A choice stores it in the profile and, in story mode, goes on to the
// player count; back returns to the mode selection.
class BrMainMenuStateDifficultySelectScreen : public BrMainMenuStateChoiceScreen
{
public:
    explicit BrMainMenuStateDifficultySelectScreen(BrMainMenu* menu, int priority = 0);

    // Draws that difficulty's description only; a value outside 0 to 3 draws none.
    void ShowDiffText(int difficulty);
    NoxLabel* GetDescriptionLabel(unsigned int difficulty) const;

protected:
    void Choose(unsigned int choice) override;
    void GoBack() override;
    void ShowDescription(unsigned int choice) override { ShowDiffText(static_cast<int>(choice)); }
    void ShowDescriptionWidgets() override;

private:
    NoxLabel* m_pDescriptions[DIFFICULTY_COUNT] = {};
};
