#include "BrMainMenuStateOptionsScreen.h"

#include "BrMainMenu.h"

BrMainMenuStateOptionsScreen::BrMainMenuStateOptionsScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

void BrMainMenuStateOptionsScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    if (m_Done)
        return;
    m_Done = true;
    GetMenu()->ReturnToLastScreen(1000.0f);
}
