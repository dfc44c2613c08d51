#pragma once

#include "BrMainMenuState.h"

#include <string>

class BrGameAsset;
class NoxAutoTextField;
class NoxLabel;

// A developer's command line over a half-transparent veil: "load L S" (two digits, 1 to 9, at the sixth
// and eighth character) loads scene S of level L through the loading screen; a command that is not
// understood, or names no level or scene of the level list, shows why under the prompt. The back-quote
// key leaves for the in-game screen. No screen opens it.
class BrMainMenuStateConsoleScreen : public BrMainMenuState
{
public:
    explicit BrMainMenuStateConsoleScreen(BrMainMenu* menu, int priority = 0);
    ~BrMainMenuStateConsoleScreen() override;

    void Enter() override;
    void Exit() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    void LoadPossibleValues();
    // Runs the field's text; false when nothing was started (the reason is in the message label).
    bool HandleInput();
    // The level and scene indices of a "load" command; false with the reason when the text is none.
    static bool ParseLoad(std::u16string const& text, unsigned int& level, unsigned int& scene,
                          std::string& reason);

    NoxAutoTextField* GetInputField() const { return m_pInput; }
    NoxLabel* GetMessage() const { return m_pMessage; }
    BrGameAsset* GetVeil() const { return m_pVeil; }

private:
    void ShowMessage(std::string const& text);
    // The phases where the profile's clock runs.
    bool IsTimedPlay() const;

    BrGameAsset* m_pVeil = nullptr;
    NoxLabel* m_pPrompt = nullptr;
    NoxAutoTextField* m_pInput = nullptr;
    NoxLabel* m_pMessage = nullptr;
};
