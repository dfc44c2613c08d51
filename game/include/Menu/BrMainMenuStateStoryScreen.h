#pragma once

#include "BrMainMenuState.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"

#include <vector>

class NoxLabel;

// The story's introduction before the first level: over a black screen and to the intro music, its lines
// fade in one after another from the top, and a line at the bottom says which key goes on. Escape or the
// first player's pause action starts the first level at its first scene, from the screen's first frame on.
class BrMainMenuStateStoryScreen : public BrMainMenuState
{
public:
    bool MovesByItself() const override { return true; }
    bool AnswersFromItsFirstFrame() const override { return true; }
    static constexpr unsigned int MAX_LINES = 16;
    static constexpr float LINE_DELAY = 2.5f;      // seconds between the starts of two lines
    static constexpr float LINE_FADE_TIME = 10.0f; // seconds for a line to become opaque

    explicit BrMainMenuStateStoryScreen(BrMainMenu* menu);
    BrMainMenuStateStoryScreen(BrMainMenu* menu, int priority);

    void Enter() override;
    void Update(float dt) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    std::vector<NoxUnicode> const& GetLineTexts() const { return m_LineTexts; }
    unsigned int GetLabelCount() const { return static_cast<unsigned int>(m_Labels.size()); }
    NoxLabel* GetLabel(unsigned int index) const;
    NoxGameAsset* GetBlackScreen() const { return m_BlackScreen.Get(); }
    // The line that says which key goes on; null before the first Enter.
    NoxLabel* GetPrompt() const;

private:
    std::vector<NoxUnicode> m_LineTexts;
    NoxGameAssetHandle m_BlackScreen;
    std::vector<NoxGameAssetHandle> m_Labels;
    NoxGameAssetHandle m_Prompt;
};
