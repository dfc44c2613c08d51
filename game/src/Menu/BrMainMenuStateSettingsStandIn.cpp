/*
 * Shows a bare settings page: a title looked up from the key given at construction, and a back
 * button. The button and the Escape key both end in GoBack, which returns to the screen before.
 */
#include "BrMainMenuStateSettingsStandIn.h"

#include "BrApplication.h"
#include "BrButton.h"
#include "BrMainMenu.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "NoxLabel.h"

using namespace BrMenuScreenParts;

namespace
{
void SettingsBackCallback(NoxWidget*, NoxCursor*, void* data)
{
    static_cast<BrMainMenuStateSettingsStandIn*>(data)->GoBack();
}
} // namespace

BrMainMenuStateSettingsStandIn::BrMainMenuStateSettingsStandIn(BrMainMenu* menu, char const* titleKey)
    : BrMainMenuState(menu), m_TitleKey(titleKey)
{
    SetIsAvailableFromLevels(true);
}

void BrMainMenuStateSettingsStandIn::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    // The title is made once and kept in its handle; later entries show the same label.
    if (m_Title.Get() == nullptr && application != nullptr)
        m_Title =
            NoxGameAssetHandle(MakeLabel(*this, BrNames::MenuScreens::TYPE_PAUSE_TITLE, GetLoc(m_TitleKey),
                                         application->GetZedoVavidOvarFont(), 0.5f,
                                         NoxColor(1.0f, 1.0f, 1.0f, 1.0f), NoxVector3D(0.0f, 260.0f, -0.1f)));
    Show(*this, m_Title.Get());
    // DeclareButton works on a plain pointer, so the button is taken out of its handle and the
    // result stored back for the next entry.
    BrButton* back = m_BackButton.GetAs<BrButton>();
    DeclareButton(this, back, "   ", BrNames::MenuScreens::ANIM_BACK_BUTTON, SettingsBackCallback,
                  NoxVector3D(-832.0f, -430.0f, -0.1f));
    m_BackButton = NoxGameAssetHandle(back);
}

void BrMainMenuStateSettingsStandIn::ProcessInputEvent(NoxInputEvent const& event)
{
    if (IsEscapeDown(event))
        GoBack();
}

void BrMainMenuStateSettingsStandIn::GoBack()
{
    // A second press while the screen is already changing is ignored, so one visit goes back one
    // screen.
    if (GetMenu() != nullptr && !GetMenu()->IsChangingScreen())
        GetMenu()->ReturnToLastScreen(1000.0f);
}
