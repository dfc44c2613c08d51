#pragma once

#include "BrMainMenuState.h"
#include "NoxGameAssetHandle.h"

// What the sound, controls and graphics screens share until they are built: available from levels, they
// show their title and a back button; the button or Escape returns to the screen that opened them.
// Minimal stand-in: no setting can be changed yet.
class BrMainMenuStateSettingsStandIn : public BrMainMenuState
{
public:
    BrMainMenuStateSettingsStandIn(BrMainMenu* menu, char const* titleKey);

    void Enter() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;
    void GoBack();

private:
    char const* m_TitleKey;
    NoxGameAssetHandle m_Title;
    NoxGameAssetHandle m_BackButton;
};
