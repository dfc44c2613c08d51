#include "BrMainMenuStateLoadingScreen.h"

#include "BrMainMenu.h"

BrMainMenuStateLoadingScreen::BrMainMenuStateLoadingScreen(BrMainMenu* menu, NoxUnicode const& scene, bool resetPlayers,
                                                           bool activateEditor)
    : BrMainMenuState(menu), m_SceneName(scene), m_ResetPlayers(resetPlayers), m_ActivateEditor(activateEditor)
{
    SetIsAvailableFromLevels(true);
}

BrMainMenuStateLoadingScreen::~BrMainMenuStateLoadingScreen() = default;
