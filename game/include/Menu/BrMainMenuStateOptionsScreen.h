#pragma once

#include "BrMainMenuState.h"
#include "BrMenuFocus.h"

class BrButton;
class BrGameAsset;
class NoxCursor;
class NoxLabel;
class NoxWidget;

// The hub of the settings: a slanted column of buttons to the profile, how-to-play, controls, sound and
// graphics screens, and a back button (or Escape) to the start screen. The settings screens return to this
// same object, which therefore keeps its widgets between entries.
class BrMainMenuStateOptionsScreen : public BrMainMenuState
{
public:
    enum Button : int
    {
        BUTTON_PROFILE,
        BUTTON_HOW_TO_PLAY,
        BUTTON_CONTROLS,
        BUTTON_SOUND,
        BUTTON_GRAPHICS,
        BUTTON_BACK,
        BUTTON_COUNT
    };

    explicit BrMainMenuStateOptionsScreen(BrMainMenu* menu, int priority = 0);
    ~BrMainMenuStateOptionsScreen() override;

    void Enter() override;
    void Exit() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    BrButton* GetButton(Button button) const { return button < BUTTON_COUNT ? m_pButtons[button] : nullptr; }
    BrGameAsset* GetBackground() const { return m_pBackground; }
    NoxLabel* GetTitle() const { return m_pTitle; }
    BrMenuFocus& GetFocus() { return m_Focus; }

private:
    BrGameAsset* m_pBackground = nullptr;
    NoxLabel* m_pTitle = nullptr;
    BrButton* m_pButtons[BUTTON_COUNT] = {};
    BrMenuFocus m_Focus;
};

// Click callbacks; the data is the screen. Each opens its screen with a fade speed of 10000.
void SelectProfileButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void HowToPlayButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void ControlsButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void SoundButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void GraphicsButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void BackButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
