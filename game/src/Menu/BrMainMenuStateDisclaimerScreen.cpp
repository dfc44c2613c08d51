/*
 * Shows the disclaimer as a boot screen: a notice over a black picture, with a prompt naming the
 * keys that go on. Enter can run again without doubling its parts, and MakeNextScreen supplies the
 * profile screen that follows.
 */
#include "BrMainMenuStateDisclaimerScreen.h"

#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateProfileScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "NoxLabel.h"

namespace
{
char const* const kNoticeKey = "LOC01208";
char const* const kGoOnKeys = "LOC01567"; // what the boot screens take: Escape, a click, a pad's press
} // namespace

BrMainMenuStateDisclaimerScreen::BrMainMenuStateDisclaimerScreen(BrMainMenu* menu, int priority)
    : BrMainMenuStateBootScreen(menu, priority)
{
}

void BrMainMenuStateDisclaimerScreen::Enter()
{
    BrMainMenuStateBootScreen::Enter();
    // Remembers whether the picture existed before ShowPicture, so that only a newly made one is
    // scaled below.
    BrGameAsset* const made = m_pBlackScreen;
    ShowPicture(m_pBlackScreen, BrNames::Menu::DISCLAIMER_BLACK_SCREEN, BrNames::Menu::ANIM_BLACK_SQUARE,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    if (made == nullptr && m_pBlackScreen != nullptr)
        m_pBlackScreen->SetScale(NoxVector3D(5000.0f, 5000.0f, 1.0f));
    // The notice lives in slot 0 of m_Labels; it is added only when made here, or each further
    // Enter would list it again.
    NoxLabel* notice = m_Labels.GetSize() > 0 ? m_Labels[0] : nullptr;
    bool const first = notice == nullptr;
    ShowLabel(notice, BrNames::Menu::DISCLAIMER_LABEL, GetLoc(kNoticeKey), NOX_FONT_ALIGN_LEFT, 0.5f,
              NoxVector3D(-500.0f, 150.0f, -0.1f));
    if (first && notice != nullptr)
        m_Labels.Add(notice);
    BrMenuScreenParts::ShowGoOnPrompt(*this, m_Prompt, kGoOnKeys);
}

NoxLabel* BrMainMenuStateDisclaimerScreen::GetPrompt() const
{
    return m_Prompt.GetAs<NoxLabel>();
}

BrMainMenuState* BrMainMenuStateDisclaimerScreen::MakeNextScreen()
{
    return new BrMainMenuStateProfileScreen(GetMainMenu());
}
