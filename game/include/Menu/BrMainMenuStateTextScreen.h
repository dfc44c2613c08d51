#pragma once

#include "BrMainMenuState.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"

class NoxLabel;

// One text over a black screen, to the intro music: it fades in, waits for the active player's confirm
// action or the keys a line at the foot names as on the story screen (Return or Escape), fades out and hands
// over to the credits. Entering it ends play.
class BrMainMenuStateTextScreen : public BrMainMenuState
{
public:
    bool MovesByItself() const override { return true; }
    enum State : unsigned int
    {
        STATE_NONE = 0,
        STATE_FADE_IN = 1,
        STATE_WAIT_VALIDATION = 2,
        STATE_FADE_OUT = 3,
        STATE_SWITCH_MENU_PAGE = 4
    };
    enum FadeMode : int
    {
        FADE_FINISHED = 0,
        FADE_IN = 1,
        FADE_OUT = 2,
        FADE_END_REACHED = 3 // finishes at the next step
    };

    BrMainMenuStateTextScreen(BrMainMenu* menu, NoxUnicode const& text);
    BrMainMenuStateTextScreen(BrMainMenu* menu, int priority, NoxUnicode const& text);

    void Enter() override;
    void Update(float dt) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    // A state above 4, or the current one, is ignored; otherwise its entry action runs.
    void SetState(unsigned int state);
    unsigned int GetState() const { return m_State; }
    int GetFadeMode() const { return m_FadeMode; }
    float GetAlpha() const { return m_Alpha; }
    NoxUnicode const& GetText() const { return m_Text; }
    NoxLabel* GetLabel() const;
    // The line naming the keys that go on, shown while the screen waits; null before it first waits.
    NoxLabel* GetPrompt() const;
    NoxGameAsset* GetBlackScreen() const { return m_BlackScreen.Get(); }

private:
    // One step of the text's fade; `next` follows once the fade has finished.
    void ManageFade(float dt, unsigned int next);

    unsigned int m_State = STATE_NONE;
    int m_FadeMode = FADE_FINISHED;
    float m_FadeSpeed = 1.0f; // alpha per second
    float m_Alpha = 0.0f;
    NoxGameAssetHandle m_BlackScreen;
    NoxGameAssetHandle m_Label;
    NoxGameAssetHandle m_Prompt;
    NoxUnicode m_Text;
};
