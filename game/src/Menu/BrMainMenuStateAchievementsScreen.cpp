#include "BrMainMenuStateAchievementsScreen.h"

#include "BrMainMenu.h"

BrMainMenuStateAchievementsScreen::BrMainMenuStateAchievementsScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

void BrMainMenuStateAchievementsScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    if (m_Done)
        return;
    m_Done = true;
    GetMenu()->ReturnToLastScreen(1000.0f);
}
