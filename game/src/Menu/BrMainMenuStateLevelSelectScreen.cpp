#include "BrMainMenuStateLevelSelectScreen.h"

#include "BrMainMenu.h"
#include "BrMainMenuStateStartScreen.h"

BrMainMenuStateLevelSelectScreen::BrMainMenuStateLevelSelectScreen(BrMainMenu* menu) : BrMainMenuState(menu) {}

void BrMainMenuStateLevelSelectScreen::Enter()
{
    BrMainMenuState::Enter();
    if (GetMenu() != nullptr)
        GetMenu()->ChangeScreen(new BrMainMenuStateStartScreen(GetMainMenu()), 10000.0f);
}
