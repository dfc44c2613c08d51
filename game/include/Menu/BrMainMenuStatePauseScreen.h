#pragma once

#include "BrMainMenuState.h"
#include "BrMenuFocus.h"
#include "BrMenuScreenParts.h"
#include "NoxGameAssetHandle.h"
#include "NoxWidget.h"

class BrButton;
class NoxLabel;

// The pause menu over the stopped game: sound, controls and graphics settings, return to the start screen
// and quit, the last two behind an inline yes/no question. Every game sound is paused while it shows, and
// stays paused while one of the settings screens opened from here is shown. Escape or a player's pause
// action resumes the game, from the menu or the question alike, unless a button is lit: the arrows, a
// pad's hat or stick and the players' directions move a focus over the buttons shown, and a confirm
// (Return, a pad's A or Start, a player's jump or pause action) presses the lit one. A line under the box,
// and under the question, names player 1's keys for them.
class BrMainMenuStatePauseScreen : public BrMainMenuState
{
public:
    enum Button : int
    {
        BUTTON_SOUND,
        BUTTON_CONTROLS,
        BUTTON_GRAPHICS,
        BUTTON_RETURN,
        BUTTON_QUIT,
        BUTTON_YES,
        BUTTON_NO,
        BUTTON_COUNT
    };

    explicit BrMainMenuStatePauseScreen(BrMainMenu* menu, int priority = 0);

    void Enter() override;
    void Exit() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    // Shows the question with that yes callback (show true) or the pause menu (show false).
    void ShowYesNo(bool show, NoxUnicode const& question, NoxWidget::CursorCallback yesCallback);
    void Quit();
    void ReturnToMenu();
    // Back to play: the game goes on under a new idle state.
    void Resume(float speed);
    // Leaves for a settings screen; the game sounds stay paused until play resumes.
    void OpenSubScreen(BrMainMenuState* screen);

    BrButton* GetButton(Button button) const;
    NoxLabel* GetQuestion() const;
    NoxLabel* GetTitle() const;
    BrGameAsset* GetPauseBox() const;
    BrGameAsset* GetYesNoBox() const;
    NoxLabel* GetKeysLabel() const;
    BrMenuScreenParts::KeysLine const& GetKeysLine() const { return m_Keys; }
    bool GetIsAskingYesNo() const { return m_AskingYesNo; }
    BrMenuFocus& GetFocus() { return m_Focus; }

private:
    NoxGameAssetHandle m_PauseBox;
    NoxGameAssetHandle m_Title;
    NoxGameAssetHandle m_YesNoBox;
    NoxGameAssetHandle m_Question;
    BrMenuScreenParts::KeysLine m_Keys; // the line naming the keys of what shows, the box's or the question's
    NoxGameAssetHandle m_Buttons[BUTTON_COUNT];
    bool m_AskingYesNo = false;
    Button m_AskedBy = BUTTON_QUIT; // the pause box's button that put the question
    BrMenuFocus m_Focus;
    bool m_SubScreenOpen = false; // a settings screen was asked for: Exit leaves the sounds paused
};
