#pragma once

#include "BrMainMenuState.h"
#include "BrMenuFocus.h"

class BrButton;
class BrGameAsset;
class NoxCursor;
class NoxWidget;

// The title screen: play, achievements, options and credits on the left, quit in the corner (and on the
// Escape key) through a yes/no question. A pointer shows beside the button under the mouse.
class BrMainMenuStateStartScreen : public BrMainMenuState
{
public:
    static unsigned long const m_TypeID;

    explicit BrMainMenuStateStartScreen(BrMainMenu* menu, int priority = 0);

    // Deletes the players of the last game, then shows the screen (made at the first Enter only).
    void Enter() override;
    bool IsA(unsigned long id) const override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    BrGameAsset* GetButtonCursor() const { return m_pButtonCursor; }
    BrGameAsset* GetBackground() const { return m_pBackground; }
    BrButton* GetPlayButton() const { return m_pPlayButton; }
    BrButton* GetAchievementsButton() const { return m_pAchievementsButton; }
    BrButton* GetOptionsButton() const { return m_pOptionsButton; }
    BrButton* GetCreditsButton() const { return m_pCreditsButton; }
    BrButton* GetQuitButton() const { return m_pQuitButton; }

    // The answers of the quit question; the data is the menu.
    static void OnQuit_Yes(void* data);
    static void OnQuit_No(void* data);

private:
    BrGameAsset* m_pBackground = nullptr;
    BrButton* m_pPlayButton = nullptr;
    BrButton* m_pAchievementsButton = nullptr;
    BrButton* m_pOptionsButton = nullptr;
    BrButton* m_pCreditsButton = nullptr;
    BrButton* m_pQuitButton = nullptr;
    BrGameAsset* m_pButtonCursor = nullptr;
    BrMenuFocus m_Focus;
};

// Callbacks of the buttons; the data is the screen.
void ButtonEnterCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void ButtonExitCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void PlayButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void AchievementButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void OptionsButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void CreditsButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void QuitButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
