#pragma once

#include "BrMainMenuState.h"
#include "NoxUnicode.h"

class BrMainMenu;

// The screen shown while a scene loads.
// Minimal stand-in until the menus are built: it keeps the scene it was made for and its two requests.
class BrMainMenuStateLoadingScreen : public BrMainMenuState
{
public:
    BrMainMenuStateLoadingScreen(BrMainMenu* menu, NoxUnicode const& scene, bool resetPlayers, bool activateEditor);
    ~BrMainMenuStateLoadingScreen() override;

    void Exit() override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    NoxUnicode const& GetSceneName() const { return m_SceneName; }
    bool GetResetPlayers() const { return m_ResetPlayers; }
    bool GetActivateEditor() const { return m_ActivateEditor; }

private:
    NoxUnicode m_SceneName;
    bool m_ResetPlayers;
    bool m_ActivateEditor;
};
