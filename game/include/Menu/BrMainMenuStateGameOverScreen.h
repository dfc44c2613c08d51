#pragma once

#include "BrMainMenuState.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"

class BrGameAsset;
class BrWorld;
class NoxLabel;

// The end of a game: a silent black screen with the game-over title, and at its foot the line that names
// the keys that leave it. Once it has faded in, any press (NoxInputPress) removes the players and leads to
// the credits (when made with the credits flag), the level selection (survival and time attack) or the
// start screen (story).
// A survival run shows what it reached under the title, as the arena's recap does: each hero's score and
// the waves met out of the arena's; a time attack shows its hero's score and the time the run took on its
// clock. A press then leaves only once the result has stood long enough to be read, and only from then on
// does the screen name the keys.
class BrMainMenuStateGameOverScreen : public BrMainMenuState
{
public:
    static constexpr float RESULT_READING_TIME = 2.0f;   // seconds the result stands after the fade-in
    static constexpr char const* WAVES_KEY = "LOC20011"; // "Wave %d of %d"
    static constexpr char const* TIME_KEY = "LOC20012";  // "Time played: %s"
    static constexpr char const* LEAVE_KEY = "LOC40017"; // "Press a key or a button to go on"

    // What a survival run or a time attack reached, read from the world as the run ends.
    struct RunResult
    {
        unsigned int heroes = 0; // at most 2
        int scores[2] = {0, 0};
        int wavesReached = 0; // 0 before the first wave, or without a survival script
        int waveCount = 0;
        bool timed = false;   // a time attack: its time is told in place of the waves
        float seconds = 0.0f; // the time the run took on its clock, at most the clock's limit
    };
    static RunResult ReadRunResult(BrWorld const& world);

    BrMainMenuStateGameOverScreen(BrMainMenu* menu, NoxUnicode const& text, bool credits);
    BrMainMenuStateGameOverScreen(BrMainMenu* menu, int priority, NoxUnicode const& text, bool credits);

    void Enter() override;
    void Update(float dt) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    // The maker's text; kept, never drawn.
    NoxUnicode const& GetText() const { return m_Text; }
    bool GetLeadsToCredits() const { return m_Credits; }
    NoxGameAsset* GetBlackScreen() const { return m_BlackScreen.Get(); }
    BrGameAsset* GetPicture() const;
    bool ShowsResult() const { return m_ShowsResult; }
    RunResult const& GetResult() const { return m_Result; }
    NoxLabel* GetScoreLabel() const;
    NoxLabel* GetWavesLabel() const;
    NoxLabel* GetTimeLabel() const;
    NoxLabel* GetLeaveHint() const;

private:
    void ShowResult();

    RunResult m_Result;
    bool m_ShowsResult = false;
    NoxGameAssetHandle m_ScoreLabel;
    NoxGameAssetHandle m_WavesLabel;
    NoxGameAssetHandle m_TimeLabel;
    NoxGameAssetHandle m_LeaveHint;
    NoxGameAssetHandle m_BlackScreen;
    NoxGameAssetHandle m_Picture;
    NoxUnicode m_Text;
    bool m_Credits;
};
