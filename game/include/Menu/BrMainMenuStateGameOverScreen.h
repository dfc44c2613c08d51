#pragma once

#include "BrMainMenuState.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"

class BrGameAsset;

// The end of a game: a silent black screen with the game-over title. Once it has faded in, any mouse
// button, key or joypad button removes the players and leads to the credits (when made with the credits
// flag), the level selection (survival and time attack) or the start screen (story).
class BrMainMenuStateGameOverScreen : public BrMainMenuState
{
public:
    BrMainMenuStateGameOverScreen(BrMainMenu* menu, NoxUnicode const& text, bool credits);
    BrMainMenuStateGameOverScreen(BrMainMenu* menu, int priority, NoxUnicode const& text, bool credits);

    void Enter() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    // The maker's text; kept, never drawn.
    NoxUnicode const& GetText() const { return m_Text; }
    bool GetLeadsToCredits() const { return m_Credits; }
    NoxGameAsset* GetBlackScreen() const { return m_BlackScreen.Get(); }
    BrGameAsset* GetPicture() const;

private:
    NoxGameAssetHandle m_BlackScreen;
    NoxGameAssetHandle m_Picture;
    NoxUnicode m_Text;
    bool m_Credits;
};
