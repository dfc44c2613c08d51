#include "BrMainMenuStateLoadingScreen.h"

#include "BrMainMenu.h"

BrMainMenuStateLoadingScreen::BrMainMenuStateLoadingScreen(BrMainMenu* menu, NoxUnicode const& scene, bool resetPlayers,
                                                           bool activateEditor)
    : BrMenuState(menu), m_SceneName(scene), m_ResetPlayers(resetPlayers), m_ActivateEditor(activateEditor)
{
}

BrMainMenuStateLoadingScreen::~BrMainMenuStateLoadingScreen() = default;
