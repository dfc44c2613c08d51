#pragma once

#include "BrMainMenuState.h"

class BrButton;
class BrGameAsset;
class BrProfile;
class NoxCursor;
class NoxLabel;
class NoxWidget;

// A table of scores: player, story, survival and time-attack columns, one row per profile (eight rows),
// filled with fixed place-holders, and a "Scene %d" selector from 0 to 10 that changes only its label.
// Worked with the mouse only; back leads to the start screen. No screen opens it.
class BrMainMenuStateScores : public BrMainMenuState
{
public:
    static constexpr unsigned int COLUMNS = 4;
    static constexpr unsigned int ROWS = 8;
    static constexpr unsigned int LAST_SCENE = 10;

    explicit BrMainMenuStateScores(BrMainMenu* menu, int priority = 0);
    ~BrMainMenuStateScores() override;

    void Enter() override;
    void Exit() override;
    void ProcessInputEvent(NoxInputEvent const&) override {}

    void GetColTitle(unsigned int column, NoxUnicode& out) const;
    // The profile may be null: an empty cell.
    void GetColText(unsigned int column, NoxUnicode& out, BrProfile const* profile) const;
    void UpdateSceneName();
    void SelectNxtScene();
    void SelectPrvScene();
    void Back();

    unsigned int GetSceneIndex() const { return m_SceneIndex; }
    NoxLabel* GetSceneLabel() const { return m_pSceneLabel; }
    NoxLabel* GetColumnTitle(unsigned int c) const { return c < COLUMNS ? m_pColumnTitles[c] : nullptr; }
    NoxLabel* GetCell(unsigned int c, unsigned int r) const
    {
        return c < COLUMNS && r < ROWS ? m_pCells[c * ROWS + r] : nullptr;
    }
    BrButton* GetPreviousButton() const { return m_pPrevButton; }
    BrButton* GetNextButton() const { return m_pNextButton; }
    BrButton* GetBackButton() const { return m_pBackButton; }

private:
    BrGameAsset* m_pBackground = nullptr;
    BrGameAsset* m_pFrame = nullptr;
    NoxLabel* m_pTitle = nullptr;
    NoxLabel* m_pColumnTitles[COLUMNS] = {};
    NoxLabel* m_pCells[COLUMNS * ROWS] = {};
    NoxLabel* m_pSceneLabel = nullptr;
    unsigned int m_SceneIndex = 0;
    BrButton* m_pPrevButton = nullptr;
    BrButton* m_pNextButton = nullptr;
    BrButton* m_pBackButton = nullptr;
};
