#pragma once

#include "BrMainMenuStateBootScreen.h"

class BrGameAsset;

// The first screen: the studio's logo, then the languages screen.
class BrMainMenuStateLogoScreen : public BrMainMenuStateBootScreen
{
public:
    bool MovesByItself() const override { return true; }
    explicit BrMainMenuStateLogoScreen(BrMainMenu* menu, int priority = 0);

    void Enter() override;

    BrGameAsset* GetLogo() const { return m_pLogo; }

protected:
    BrMainMenuState* MakeNextScreen() override;

private:
    BrGameAsset* m_pLogo = nullptr; // made at the first Enter
};
