#pragma once

#include "BrDifficulty.h"
#include "BrGameMode.h"
#include "BrMainMenuState.h"

class BrButton;
class BrGameAsset;
class BrProfile;
class NoxCursor;
class NoxLabel;
class NoxWidget;

// The level of the next game: one picture at a time (six levels, seven in survival) with arrows to step
// through the levels that the profile's progress unlocks. Clicking the picture (or jump or start) stores
// the level and its first scene and goes on to the character selection; left and right step like the
// arrows; back or Escape returns to the player count (story, survival) or the mode (time attack).
class BrMainMenuStateLevelSelectScreen : public BrMainMenuState
{
public:
    static constexpr int MAX_LEVEL_COUNT = 7;

    explicit BrMainMenuStateLevelSelectScreen(BrMainMenu* menu, int priority = 0);

    void Enter() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    void UpdateSelectionDisplay();
    void SelectNxt();
    void SelectPrv();
    // Lays the first six pictures on an ellipse (degrees); no step of the screen uses it.
    void SetAngle(float angle);
    // Stores that level (zero-based) and its first scene, then asks for the character selection.
    void ChooseLevel(int level);
    void GoBack();

    // Whether the next arrow may lead on from that selection. Story: on easy up to the last level reached,
    // on the other difficulties only once all levels were reached; survival and time attack: below the
    // count of the arena or time-attack achievement.
    static bool IsNextAllowed(BrGameMode mode, BrDifficulty difficulty, int lastLevel, int achievementCount,
                              int selection, int levelCount);
    // The first scene of a level: time attack skips the openings of some levels.
    static int GetFirstScene(BrGameMode mode, int level);

    int GetSelection() const { return m_Selection; }
    int GetLevelCount() const { return m_LevelCount; }
    BrGameAsset* GetLevelPicture(int level) const;
    BrButton* GetPreviousButton() const { return m_pPreviousButton; }
    BrButton* GetNextButton() const { return m_pNextButton; }
    BrButton* GetBackButton() const { return m_pBackButton; }
    NoxLabel* GetLevelLabel() const { return m_pLevelLabel; }
    NoxLabel* GetNameLabel() const { return m_pNameLabel; }

private:
    BrProfile* GetProfile() const;

    BrGameAsset* m_pBackground = nullptr;
    BrGameAsset* m_pFrame = nullptr;
    NoxLabel* m_pTitleLabel = nullptr;
    NoxLabel* m_pLevelLabel = nullptr;
    NoxLabel* m_pNameLabel = nullptr; // on the picture's dark strip
    BrGameAsset* m_pLevelPictures[MAX_LEVEL_COUNT] = {};
    BrButton* m_pPreviousButton = nullptr;
    BrButton* m_pNextButton = nullptr;
    BrButton* m_pBackButton = nullptr;
    int m_LevelCount = MAX_LEVEL_COUNT - 1;
    int m_Selection = 0;
};
