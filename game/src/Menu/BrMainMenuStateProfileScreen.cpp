#include "BrMainMenuStateProfileScreen.h"

#include "BrMainMenu.h"
#include "BrMainMenuStateStartScreen.h"

BrMainMenuStateProfileScreen::BrMainMenuStateProfileScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

void BrMainMenuStateProfileScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    if (m_Done)
        return;
    m_Done = true;
    GetMenu()->ChangeScreen(new BrMainMenuStateStartScreen(GetMainMenu()), 10000.0f);
}
