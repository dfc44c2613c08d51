/*
 * Lets the player step through the available screen resolutions and store one in the profile.
 * Enter builds the widgets, takes the listed mode nearest to the profile's and writes it into the
 * labels. The arrows then move the selection through Select, which keeps m_Index, m_Width and
 * m_Height in step. Nothing reaches the profile until the apply button calls
 * ApplyCurrentResolution.
 */
#include "BrMainMenuStateGraphicsScreen.h"

#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "CGameRes.h"
#include "NoxLabel.h"

namespace OptionNames = BrNames::OptionsScreens;

namespace
{
// The cast is unchecked, so the data given to the buttons has to be this very screen type. Null
// stays null, and the callbacks test for it.
BrMainMenuStateGraphicsScreen* GraphicsScreenOf(void* data)
{
    return static_cast<BrMainMenuStateGraphicsScreen*>(data);
}

void ApplyButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenuStateGraphicsScreen* screen = GraphicsScreenOf(data))
        screen->ApplyCurrentResolution();
}

// The labels and buttons of the block are placed relative to this point: the width at x = -400 -
// 75 = -475, the height at -400 + 75 = -325.
NoxVector3D const kGraphicsAnchor(-400.0f, 16.0f, 0.0f); // the resolution block, HUD units
} // namespace

void BrMainMenuStateGraphicsScreen::OnButonNxt(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenuStateGraphicsScreen* screen = GraphicsScreenOf(data))
        screen->SelectNext();
}

void BrMainMenuStateGraphicsScreen::OnButonPrv(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenuStateGraphicsScreen* screen = GraphicsScreenOf(data))
        screen->SelectPrevious();
}

BrMainMenuStateGraphicsScreen::BrMainMenuStateGraphicsScreen(BrMainMenu* menu) : BrMenuSettingsScreen(menu)
{
    // The constructor with a priority does not set this and leaves the choice to its caller.
    SetIsAvailableFromLevels(true);
}

BrMainMenuStateGraphicsScreen::BrMainMenuStateGraphicsScreen(BrMainMenu* menu, int priority)
    : BrMenuSettingsScreen(menu, priority)
{
}

BrMainMenuStateGraphicsScreen::~BrMainMenuStateGraphicsScreen() = default;

void BrMainMenuStateGraphicsScreen::Enter()
{
    BrMenuSettingsScreen::Enter();
    BrApplication* application = GetApplication();
    NoxFont* font = application != nullptr ? application->GetZedoVavidOvarFont() : nullptr;
    NoxColor const white(1.0f, 1.0f, 1.0f, 1.0f);
    ShowPicture(m_pBackground, OptionNames::TYPE_GRAPHICS_BACKGROUND, OptionNames::ANIM_BACKGROUND_ZERIDO,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    // The labels are made on the first entry and kept; later entries find the pointers set and go
    // straight to showing them.
    if (m_pTitle == nullptr)
        m_pTitle = BrMenuScreenParts::MakeTitle(*this, OptionNames::TYPE_GRAPHICS_TITLE, "LOC01242");
    if (m_pResolutionLabel == nullptr)
        m_pResolutionLabel =
            BrMenuScreenParts::MakeLabel(*this, "GraphicsScreenResolutionLabel", GetLoc("LOC01243"), font,
                                         0.5f, white, kGraphicsAnchor + NoxVector3D(0, 120, -0.1f));
    // Width and height start without text, as UpdateResText fills them in at the end of Enter.
    if (m_pWidthLabel == nullptr)
        m_pWidthLabel =
            BrMenuScreenParts::MakeLabel(*this, "GraphicsScreenResolutionWidthTextField", NoxUnicode(), font,
                                         0.5f, white, kGraphicsAnchor + NoxVector3D(-75, 0, -0.1f));
    if (m_pHeightLabel == nullptr)
        m_pHeightLabel =
            BrMenuScreenParts::MakeLabel(*this, "GraphicsScreenResolutionHeightTextField", NoxUnicode(), font,
                                         0.5f, white, kGraphicsAnchor + NoxVector3D(75, 0, -0.1f));
    if (m_pSeparatorLabel == nullptr)
        m_pSeparatorLabel =
            BrMenuScreenParts::MakeLabel(*this, "GraphicsScreenResolutionXLabel", NoxUnicode(" x "), font,
                                         0.5f, white, kGraphicsAnchor + NoxVector3D(0, 0, -0.1f));
    for (NoxLabel* label : {m_pTitle, m_pResolutionLabel, m_pWidthLabel, m_pHeightLabel, m_pSeparatorLabel})
        BrMenuScreenParts::Show(*this, label);
    DeclareButton(this, m_pApplyButton, "LOC01244", BrNames::Menu::ANIM_SMALL_BUTTON, ApplyButtonCallback,
                  kGraphicsAnchor + NoxVector3D(0, -150, -0.1f));
    DeclareArrows(m_pPreviousButton, m_pNextButton, OnButonPrv, OnButonNxt,
                  kGraphicsAnchor + NoxVector3D(0, 0, -0.1f), 165.0f, 0.7f);
    DeclareCancelButton(m_pCancelButton);
    // The scale can be set only after DeclareButton has filled the pointer.
    if (m_pApplyButton != nullptr)
        m_pApplyButton->SetScale(NoxVector3D(0.8f, 0.8f, 1.0f));
    // The list takes the pointers as they are now, so it comes after all four buttons are
    // declared.
    GetFocus().SetWidgets({m_pPreviousButton, m_pNextButton, m_pApplyButton, m_pCancelButton});
    // The selection has to be read before the text is written, or the labels would show the
    // numbers of the previous visit.
    GetResolutionFromProfile();
    UpdateResText();
}

// Without a profile the selection stays as it was. The mode found can differ from the profile's
// numbers; the profile itself is not changed here.
void BrMainMenuStateGraphicsScreen::GetResolutionFromProfile()
{
    BrApplication* application = GetApplication();
    BrProfile* profile = GetProfile();
    if (profile == nullptr)
        return;
    screen_res_struct const wished{profile->GetResolutionWidth(), profile->GetResolutionHeight()};
    unsigned int index = 0;
    screen_res_struct const found = application->GetGameRes()->GetClosestAvailableInferiorRes(wished, index);
    m_Width = found.width;
    m_Height = found.height;
    m_Index = index;
}

void BrMainMenuStateGraphicsScreen::UpdateResText()
{
    // Whole numbers, however many digits.
    if (m_pWidthLabel != nullptr)
        m_pWidthLabel->SetText(NoxUnicode(static_cast<int>(m_Width)));
    if (m_pHeightLabel != nullptr)
        m_pHeightLabel->SetText(NoxUnicode(static_cast<int>(m_Height)));
}

// The single way for the arrows to change the selection. An index without a mode leaves both the
// numbers and the text untouched.
void BrMainMenuStateGraphicsScreen::Select(uint32_t index)
{
    BrApplication* application = GetApplication();
    screen_res_struct const* mode =
        application != nullptr ? application->GetGameRes()->GetAvailableScrRes(index) : nullptr;
    if (mode == nullptr)
        return;
    m_Index = index;
    m_Width = mode->width;
    m_Height = mode->height;
    UpdateResText();
}

void BrMainMenuStateGraphicsScreen::SelectNext()
{
    BrApplication* application = GetApplication();
    // The list does not wrap round: with three modes and index 2, 3 < 3 fails and nothing happens.
    // Adding to the index rather than subtracting from the count also holds for an empty list,
    // where an unsigned 0 - 1 would be huge.
    if (application != nullptr && m_Index + 1 < application->GetGameRes()->GetAvailableScrResCount())
        Select(m_Index + 1);
}

void BrMainMenuStateGraphicsScreen::SelectPrevious()
{
    // At index 0 the subtraction would wrap to a huge unsigned index, so the first mode is the end
    // of the way back.
    if (m_Index > 0)
        Select(m_Index - 1);
}

// Modes higher than wide are refused, so 1080 x 1920 is not stored while a square one is. The
// resolution is set before the save, so that the saved profile contains it.
void BrMainMenuStateGraphicsScreen::ApplyCurrentResolution()
{
    BrApplication* application = GetApplication();
    BrProfile* profile = GetProfile();
    // Without a listed mode the numbers shown are the profile's own, which there is no point in applying.
    if (profile == nullptr || application->GetGameRes()->GetAvailableScrRes(m_Index) == nullptr ||
        m_Width < m_Height)
        return;
    profile->SetResolution(m_Width, m_Height);
    UpdateResText();
    profile->Save();
}

// A selection that was not applied is simply left behind: with a profile, the next Enter reads the
// stored resolution again.
void BrMainMenuStateGraphicsScreen::Cancel()
{
    ReturnToOpener();
}
