#include "BrMainMenuStateDropInScreen.h"

#include "BrApplication.h"
#include "BrControlMap.h"
#include "BrGameAsset.h"
#include "BrHud.h"
#include "BrHudPopUp.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateIdle.h"
#include "BrMenuFocus.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrProfile.h"

#include <string>

namespace SetupNames = BrNames::SetupScreens;
using BrMenuScreenParts::IsActionInEvent;

namespace
{
// The 300-unit thumbnails' centre, low enough to keep them whole on screen, and the title above them.
NoxVector3D const kBoxPosition(600.0f, 300.0f, 0.0f);
NoxVector3D const kTitleOffset(0.0f, 185.0f, 0.0f);
// Under the thumbnail: player 2's keys to choose and join, and player 1's that goes back without him; a
// little left of it, so that the widest lines stay within the screen's right edge.
NoxVector3D const kChooserKeysOffset(-40.0f, -195.0f, -0.05f);
constexpr float kChooserKeysWidth = 760.0f;
constexpr char const* kChooserKeysText = "LOC01580";
// The notice left in play when he is not in: its title, and the line naming his join key.
constexpr char const* kNotInTitle = "LOC01581";
constexpr char const* kNotInText = "LOC01582";
} // namespace

BrMainMenuStateDropInScreen::BrMainMenuStateDropInScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
    SetIsAvailableFromLevels(true);
}

void BrMainMenuStateDropInScreen::SetCharacters()
{
    BrApplication* application = GetApplication();
    BrPlayer* first =
        application != nullptr && application->GetPlayerCount() > 0 ? application->GetPlayer(0) : nullptr;
    if (first == nullptr)
        return;
    NoxUnicode const hero = first->GetType();
    if (hero == BrNames::Hero::RAZAD)
    {
        m_FreeCharacters[0] = BrNames::Hero::ZERIDO;
        m_FreeCharacters[1] = BrNames::Hero::DOZI;
    }
    else if (hero == BrNames::Hero::DOZI)
    {
        m_FreeCharacters[0] = BrNames::Hero::ZERIDO;
        m_FreeCharacters[1] = BrNames::Hero::RAZAD;
    }
    else if (hero == BrNames::Hero::ZERIDO)
    {
        m_FreeCharacters[0] = BrNames::Hero::RAZAD;
        m_FreeCharacters[1] = BrNames::Hero::DOZI;
    }
}

void BrMainMenuStateDropInScreen::UpdateThumbs()
{
    for (int i = 0; i < 2; ++i)
        if (m_pThumbs[i] != nullptr)
        {
            m_pThumbs[i]->SetRender(m_SelectedThumb == i + 1, true);
            m_pThumbs[i]->SetEnabled(m_SelectedThumb == i + 1, true);
        }
}

void BrMainMenuStateDropInScreen::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    application->SetPaused(true);
    SetCharacters();
    m_SelectedThumb = 1;
    // Behind the chooser's parts, at the pause box's depth: under every other menu screen, over the HUD.
    ShowPicture(m_pBox, SetupNames::TYPE_DROP_IN_BOX, SetupNames::ANIM_DROP_IN_BOX,
                NoxVector3D(BOX_X, BOX_Y, -0.2f));
    ShowLabel(m_pTitleLabel, SetupNames::TYPE_TITLE, GetLoc("LOC01231"), NOX_FONT_ALIGN_CENTER, 0.5f,
              kBoxPosition + kTitleOffset, application->GetOrangeFont());
    ShowPicture(m_pSelectionArrows, SetupNames::TYPE_DROP_IN_BOX, SetupNames::ANIM_DROP_IN_ARROWS,
                kBoxPosition);
    // Without a first player there is nothing to offer.
    for (int i = 0; i < 2 && m_FreeCharacters[i].Length() != 0; ++i)
    {
        std::string const animation = SetupNames::ANIM_DROP_IN_THUMB + m_FreeCharacters[i].ToUTF8();
        ShowPicture(m_pThumbs[i], SetupNames::TYPE_DROP_IN_BOX, animation.c_str(), kBoxPosition);
    }
    UpdateThumbs();
    BrMenuScreenParts::ShowKeysLine(
        *this, m_Keys,
        BrMenuScreenParts::KeysText(
            *this, kChooserKeysText,
            {{1, ACTION_LEFT}, {1, ACTION_RIGHT}, {1, ACTION_START}, {0, ACTION_START}}),
        kBoxPosition + kChooserKeysOffset, kChooserKeysWidth);
}

void BrMainMenuStateDropInScreen::ToggleOffer()
{
    m_SelectedThumb = m_SelectedThumb == 1 ? 2 : 1;
    UpdateThumbs();
}

void BrMainMenuStateDropInScreen::BackToPlay()
{
    if (BrApplication* application = GetApplication())
        application->SetPaused(false);
    if (GetMenu() != nullptr)
        GetMenu()->ChangeScreen(new BrMainMenuStateIdle(GetMainMenu()), RETURN_FADE_SPEED);
}

void BrMainMenuStateDropInScreen::Join()
{
    BrApplication* application = GetApplication();
    if (application == nullptr || application->GetPlayerCount() == 0)
        return;
    application->SetPaused(false);
    application->AddPlayer(m_FreeCharacters[m_SelectedThumb == 1 ? 0 : 1]);
    if (application->GetPlayerCount() > 1)
    {
        BrPlayer* first = application->GetPlayer(0);
        BrPlayer* second = application->GetPlayer(1);
        // A player added in play starts as the loading screen leaves one: active, without the stars.
        second->HideStars();
        second->OnActivated();
        // Held with the first while the story holds the players (a script gives both their controls back);
        // not while only the first's own move holds him, which gives back his controls alone.
        second->SetEnableControls(first->GetEnableControls() || first->IsHeldByOwnMove());
        second->SetPosition(first->GetPosition() + NoxVector3D(50.0f, 0.0f, 0.0f));
        // Beside a first player at the screen's edge he would join half out of sight.
        second->PutInView();
        second->SetInvincible(JOIN_INVINCIBILITY, true);
    }
    BackToPlay();
}

void BrMainMenuStateDropInScreen::Cancel()
{
    // He is not in: the notice says so, and how he joins.
    BrApplication* application = GetApplication();
    if (BrHud* hud =
            application != nullptr && application->GetPlayerCount() < 2 ? application->GetHud() : nullptr)
        if (BrHudPopUp* notice = hud->GetPopUp())
            notice->Show(GetLoc(kNotInTitle),
                         BrMenuScreenParts::KeysText(*this, 1, kNotInText, {ACTION_START}), NoxUnicode());
    BackToPlay();
}

void BrMainMenuStateDropInScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    if (IsActionInEvent(*this, 1, ACTION_LEFT, event) || IsActionInEvent(*this, 1, ACTION_RIGHT, event))
    {
        ToggleOffer();
        return;
    }
    bool const join = IsActionInEvent(*this, 1, ACTION_START, event);
    bool const cancel = IsActionInEvent(*this, 0, ACTION_START, event);
    if (join)
        Join();
    if (cancel)
        Cancel();
    if (join || cancel || GetMenu() == nullptr || GetMenu()->IsChangingScreen())
        return;
    // The keys every menu answers: the arrows, a pad's hat or stick and a confirm, with Escape to go back.
    if (BrMenuScreenParts::IsEscapeDown(event))
    {
        Cancel();
        return;
    }
    switch (BrMenuFocus::ReadCommand(*this, event))
    {
    case BrMenuFocus::Command::PREVIOUS:
    case BrMenuFocus::Command::NEXT:
        ToggleOffer();
        break;
    case BrMenuFocus::Command::CONFIRM:
        Join();
        break;
    default:
        break;
    }
}
