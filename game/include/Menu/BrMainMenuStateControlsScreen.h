#pragma once

#include "BrMainMenuStateSettingsStandIn.h"

// The controls screen, available from levels; it goes back to the screen that opened it.
// Minimal stand-in until the options screens are built: a title and a back button.
class BrMainMenuStateControlsScreen : public BrMainMenuStateSettingsStandIn
{
public:
    explicit BrMainMenuStateControlsScreen(BrMainMenu* menu) : BrMainMenuStateSettingsStandIn(menu, "LOC01245") {}
};
