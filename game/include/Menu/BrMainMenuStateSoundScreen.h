#pragma once

#include "BrMainMenuStateSettingsStandIn.h"

// The sound-volume screen, available from levels; it goes back to the screen that opened it.
// Minimal stand-in until the options screens are built: a title and a back button.
class BrMainMenuStateSoundScreen : public BrMainMenuStateSettingsStandIn
{
public:
    explicit BrMainMenuStateSoundScreen(BrMainMenu* menu) : BrMainMenuStateSettingsStandIn(menu, "LOC01238") {}
};
