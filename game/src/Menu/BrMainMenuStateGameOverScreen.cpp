#include "BrMainMenuStateGameOverScreen.h"

#include "BrMainMenu.h"

BrMainMenuStateGameOverScreen::BrMainMenuStateGameOverScreen(BrMainMenu* menu, NoxUnicode const& text,
                                                             bool credits)
    : BrMainMenuState(menu), m_Text(text), m_Credits(credits)
{
}

BrMainMenuStateGameOverScreen::~BrMainMenuStateGameOverScreen() = default;
