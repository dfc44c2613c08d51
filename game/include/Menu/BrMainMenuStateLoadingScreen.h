#pragma once

#include "BrMainMenuState.h"
#include "NoxTime.h"
#include "NoxUnicode.h"

#include <cstdint>

class BrApplication;
class BrGameAsset;
class NoxLabel;

// Shown while a scene loads: a background, a tip drawn without repetition from those of the eleven that apply
// to the game being loaded, a loading text and three dots that count while the load takes several frames.
// Once faded in it asks for the scene (by name, or by level and scene index), waits until the application has
// loaded it and its tip has stood TIP_TIME, reloads the textures and hands over to play; the running game is
// left alone, as during play. A request the level list refuses, like a scene the application fails to load,
// leads to the menu's error screen.
class BrMainMenuStateLoadingScreen : public BrMainMenuState
{
public:
    bool MovesByItself() const override { return true; }
    static constexpr unsigned int TIP_COUNT = 12;
    static constexpr float DOTS_STEP = 0.25f; // seconds
    // Seconds the screen stands, faded in, before it hands over: its tip is read whole however quick the
    // load. A game loaded sooner waits paused behind it.
    static constexpr float TIP_TIME = 3.0f;

    BrMainMenuStateLoadingScreen(BrMainMenu* menu, unsigned int level, unsigned int scene,
                                 bool resetPlayersFirst, bool activateEditorAfter);
    BrMainMenuStateLoadingScreen(BrMainMenu* menu, NoxUnicode const& sceneName, bool resetPlayersFirst,
                                 bool activateEditorAfter, int priority = 0);
    ~BrMainMenuStateLoadingScreen() override;

    // Objects made anew, sounds stopped, cursors hidden.
    void Enter() override;
    void Update(float dt) override;
    // Deletes the objects; a later Enter makes new ones and draws a new tip.
    void Exit() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    void LoadLevel();
    void DeleteAssets();
    void PlayGameModeJingle();

    static constexpr uint32_t ALL_TIPS = (1u << TIP_COUNT) - 1u;
    // The tips (bit i for tip i) that apply to a game in the current profile's mode with the application's
    // players: all of them without a profile.
    static uint32_t ApplicableTips(BrApplication const* application);
    // The next tip (an index below TIP_COUNT) of the program's cycle over the tips of `applicable`: each is
    // drawn once before any repeats, and tips drawn for another game count as shown. Drawn from the cosmetic
    // source, so a tip never shifts the play's draws.
    static unsigned int ChooseTip(uint32_t applicable = ALL_TIPS);
    // A new cycle, as at the start of the program.
    static void ForgetShownTips();

    NoxUnicode const& GetSceneName() const { return m_SceneName; }
    unsigned int GetLevelIndex() const { return m_LevelIndex; }
    unsigned int GetSceneIndex() const { return m_SceneIndex; }
    bool GetResetPlayers() const { return m_ResetPlayersFirst; }
    bool GetActivateEditor() const { return m_ActivateEditorAfter; }
    bool GetLoadStarted() const { return m_LoadStarted; }
    float GetShownTime() const { return m_ShownTime; }
    NoxLabel* GetTipLabel() const { return m_pTipLabel; }
    NoxLabel* GetDotsLabel() const { return m_pDotsLabel; }
    BrGameAsset* GetBackground() const { return m_pBackground; }

private:
    void StepDots();

    unsigned int m_LevelIndex;
    unsigned int m_SceneIndex;
    NoxUnicode m_SceneName; // empty: by level and scene index
    bool m_ResetPlayersFirst;
    bool m_LoadStarted = false;
    float m_ShownTime = 0.0f; // seconds since it faded in
    bool m_HoldsPlay = false; // it paused the loaded game until its tip has stood its time
    bool m_ActivateEditorAfter;
    BrGameAsset* m_pBackground = nullptr;
    BrGameAsset* m_pTipFrame = nullptr;
    NoxLabel* m_pTipLabel = nullptr;
    NoxLabel* m_pLoadingText = nullptr;
    NoxLabel* m_pDotsLabel = nullptr;
    NoxTime m_DotsTime; // of the last step of the dots
    char m_DotsText[4] = {'.', '.', '.', '\0'};
    int m_DotCount = 0;
};
