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
    // The buttons answer the cursor themselves; the keys of the players in the game (player 1's, and player
    // 2's once he has joined) move a focus over them: a direction lights the answer on its side, and a jump
    // or start gives the lit one. With nothing lit, a start gives yes, as a menu's focus gives its default; a
    // jump gives nothing. Another player's keys, and keys that are no player's, answer nothing. Keys count
    // once the screen has faded in and stood KEYS_WAIT; a line under the answers names them all.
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
    // The line under the answers naming the keys that light and give them.
    NoxLabel* GetKeysLabel() const;
    BrMenuScreenParts::KeysLine const& GetKeysLine() const { return m_Keys; }

private:
    void ShowKeys();
    // Player 1 answers, and player 2 too once he has joined the game.
    unsigned int GetAnsweringPlayers() const;
    // A left, right, jump or start of a player who answers.
    bool IsAnsweringPlayersKey(NoxInputEvent const& event) const;
    // The start action of a player who answers: no key of the fight.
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
