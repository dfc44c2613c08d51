#include "BrMainMenuStateContinueScreen.h"

#include "BrMainMenu.h"

BrMainMenuStateContinueScreen::BrMainMenuStateContinueScreen(BrMainMenu* menu) : BrMainMenuState(menu) {}

BrMainMenuStateContinueScreen::~BrMainMenuStateContinueScreen() = default;
