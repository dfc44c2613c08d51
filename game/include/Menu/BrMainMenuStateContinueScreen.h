#pragma once

#include "BrMainMenuState.h"
#include "BrMenuFocus.h"
#include "BrMenuScreenParts.h"
#include "NoxGameAssetHandle.h"

class BrButton;
class BrGameAsset;
class NoxLabel;

// The second chance of a story game whose heroes are all out: over a black screen, the game-over title
// and a box asking whether to continue. Yes uses up a continue (never below none) and restarts the
// current level from its first scene; no gives up the remaining continues and returns to the start
// screen. Once either answer is given, further clicks change nothing.
class BrMainMenuStateContinueScreen : public BrMainMenuState
{
public:
    // Seconds from the screen's coming before keys answer: keys still pressed in the fight that ended the
    // game must not answer the question it asks.
    static constexpr float KEYS_WAIT = 2.0f;

    explicit BrMainMenuStateContinueScreen(BrMainMenu* menu, int priority = 0);

    void Enter() override;
    // The buttons answer the cursor themselves; the keys move a focus over them (jump or start answers):
    // a direction lights the answer on its side, and a confirm gives the lit one. With nothing lit, Return,
    // keypad Enter, a pad's Start or either player's start gives yes, as a menu's focus gives its default; a
    // jump gives nothing. Keys count once the screen has faded in and stood KEYS_WAIT; a line under the
    // answers names them.
    void ProcessInputEvent(NoxInputEvent const& event) override;

    void AnswerYes();
    void AnswerNo();

    NoxGameAsset* GetBlackScreen() const { return m_BlackScreen.Get(); }
    BrGameAsset* GetPicture() const;
    BrGameAsset* GetFrame() const;
    NoxLabel* GetTitle() const;
    BrButton* GetYesButton() const;
    BrButton* GetNoButton() const;
    // The answer the keys have lit; null while none is.
    NoxWidget* GetFocusedAnswer() const { return m_Focus.GetFocused(); }
    // The line under the answers naming player 1's keys that light and give them.
    NoxLabel* GetKeysLabel() const;
    BrMenuScreenParts::KeysLine const& GetKeysLine() const { return m_Keys; }

private:
    void ShowKeys();
    // Return, keypad Enter, a pad's Start or either player's start action: no key of the fight.
    bool IsStartPress(NoxInputEvent const& event) const;

    NoxGameAssetHandle m_BlackScreen;
    NoxGameAssetHandle m_Picture;
    NoxGameAssetHandle m_Frame;
    NoxGameAssetHandle m_Title;
    NoxGameAssetHandle m_YesButton;
    NoxGameAssetHandle m_NoButton;
    BrMenuScreenParts::KeysLine m_Keys;
    BrMenuFocus m_Focus;
};
