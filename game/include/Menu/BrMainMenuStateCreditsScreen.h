#pragma once

#include "BrMainMenuState.h"
#include "NoxGameAssetHandle.h"

class BrButton;
class NoxLabel;

// The credits: under the logo and the title "CREDITS", lines of the credit texts rise through a box and
// start over when all have been shown. A fixed pool of labels is recycled: a line that leaves the top of
// the band takes the next text and goes back below the lowest. Escape or the back button returns to the
// start screen.
class BrMainMenuStateCreditsScreen : public BrMainMenuState
{
public:
    bool MovesByItself() const override { return true; }
    static constexpr unsigned int LINE_COUNT = 64;
    static constexpr unsigned int ENTRY_COUNT = 34;
    static constexpr unsigned int MAX_LINES_PER_TEXT = 32;
    static constexpr float SCROLL_SPEED = 64.0f; // HUD units per second, upwards
    static constexpr float LINE_STEP = 64.0f;    // HUD units between lines
    static constexpr float BAND_TOP = 160.0f;    // lines are drawn strictly inside the band
    static constexpr float BAND_BOTTOM = -340.0f;

    explicit BrMainMenuStateCreditsScreen(BrMainMenu* menu, int priority = 0);

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    // Moves the lines up by dt's worth, shows those inside the band and refills those past its top.
    void UpdateLines(float dt);
    // Gives the next credit entry's lines to the first waiting labels and moves `lines` past them;
    // returns how many were used, 0 when fewer labels wait than the entry has lines.
    unsigned int PickupLineText(NoxLabel* const*& lines, unsigned int& count);

    // The credits table: a localisation key every third entry, empty lines between.
    static char const* GetEntry(unsigned int index);
    unsigned int GetNextEntry() const { return m_NextEntry; }
    NoxLabel* GetLine(unsigned int index) const;
    NoxLabel* GetTitle() const;
    BrButton* GetBackButton() const;

private:
    NoxGameAssetHandle m_Background;
    NoxGameAssetHandle m_Box;
    NoxGameAssetHandle m_Logo;
    NoxGameAssetHandle m_Title;
    NoxGameAssetHandle m_BackButton;
    NoxGameAssetHandle m_Lines[LINE_COUNT];
    unsigned int m_NextEntry = 0;
};
