#include "BrMainMenuStateContinueScreen.h"

#include "BrMainMenu.h"

BrMainMenuStateContinueScreen::BrMainMenuStateContinueScreen(BrMainMenu* menu) : BrMenuState(menu) {}

BrMainMenuStateContinueScreen::~BrMainMenuStateContinueScreen() = default;
