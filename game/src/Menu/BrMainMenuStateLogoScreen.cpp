/*
 * Adds a logo picture to the boot screen behaviour of its base class, and supplies the languages
 * screen as the one to follow when the base asks for it.
 */
#include "BrMainMenuStateLogoScreen.h"

#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateLanguagesScreen.h"
#include "BrNames.h"

BrMainMenuStateLogoScreen::BrMainMenuStateLogoScreen(BrMainMenu* menu, int priority)
    : BrMainMenuStateBootScreen(menu, priority)
{
}

void BrMainMenuStateLogoScreen::Enter()
{
    BrMainMenuStateBootScreen::Enter();
    ShowPicture(m_pLogo, BrNames::Menu::LOGO_SCREEN_LOGO, BrNames::Menu::ANIM_STUDIO_LOGO,
                NoxVector3D(0.0f, 0.0f, -0.1f));
}

BrMainMenuState* BrMainMenuStateLogoScreen::MakeNextScreen()
{
    return new BrMainMenuStateLanguagesScreen(GetMainMenu());
}
