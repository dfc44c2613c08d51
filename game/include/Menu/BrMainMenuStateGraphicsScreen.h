#pragma once

#include "BrMainMenuStateSettingsStandIn.h"

// The resolution screen, available from levels; it goes back to the screen that opened it.
// Minimal stand-in until the options screens are built: a title and a back button.
class BrMainMenuStateGraphicsScreen : public BrMainMenuStateSettingsStandIn
{
public:
    explicit BrMainMenuStateGraphicsScreen(BrMainMenu* menu) : BrMainMenuStateSettingsStandIn(menu, "LOC01242") {}
};
