#pragma once

#include "BrMainMenuState.h"
#include "BrMenuScreenParts.h"
#include "NoxUnicode.h"

class BrGameAsset;
class NoxLabel;

// A second player joins a running one-player story game: the game pauses and the two heroes the first
// player does not play are offered; the second player's left or right switches between them, his start
// adds him beside the first player, the first player's start goes back to play alone. The keys every menu
// answers work as well: the arrows, a pad's hat or stick switch, a confirm adds him, Escape goes back.
// A line under the heroes names those keys; a way back without him leaves a notice in play that says how he
// joins. All of it stands in one opaque box, which hides what lies under it (a level's title card or
// question). Available from levels: the scene and the music stay.
class BrMainMenuStateDropInScreen : public BrMainMenuState
{
public:
    static constexpr float RETURN_FADE_SPEED = 100000000.0f; // alpha per second
    static constexpr float JOIN_INVINCIBILITY = 2.0f;        // seconds

    explicit BrMainMenuStateDropInScreen(BrMainMenu* menu, int priority = 0);

    void Enter() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    // The two free heroes from the first player's.
    void SetCharacters();
    void UpdateThumbs();
    void ToggleOffer();
    void Join();
    void Cancel();

    NoxUnicode const& GetFreeCharacter(unsigned int index) const
    {
        return m_FreeCharacters[index < 2 ? index : 0];
    }
    int GetSelectedThumb() const { return m_SelectedThumb; }
    BrGameAsset* GetThumb(unsigned int index) const { return index < 2 ? m_pThumbs[index] : nullptr; }
    NoxLabel* GetKeysLabel() const { return m_Keys.GetLabel(); }
    BrMenuScreenParts::KeysLine const& GetKeysLine() const { return m_Keys; }
    BrGameAsset* GetBox() const { return m_pBox; }
    // The box's middle and size (HUD units): it holds the title, the thumbnails' arrows and the keys' line
    // in every language, and stays on screen.
    static constexpr float BOX_X = 560.0f, BOX_Y = 245.0f;
    static constexpr float BOX_WIDTH = 790.0f, BOX_HEIGHT = 560.0f;

private:
    void BackToPlay();

    BrGameAsset* m_pBox = nullptr;
    NoxLabel* m_pTitleLabel = nullptr;
    BrGameAsset* m_pSelectionArrows = nullptr;
    BrGameAsset* m_pThumbs[2] = {};
    NoxUnicode m_FreeCharacters[2];
    int m_SelectedThumb = 1; // 1 or 2
    BrMenuScreenParts::KeysLine m_Keys;
};
