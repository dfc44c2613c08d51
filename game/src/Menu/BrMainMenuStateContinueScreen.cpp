#include "BrMainMenuStateContinueScreen.h"

#include "BrAction.h"
#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrLevel.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "NoxLabel.h"

using namespace BrMenuScreenParts;
namespace Names = BrNames::MenuScreens;

namespace
{
// The box and what it holds are placed from one point.
NoxVector3D const kContinueAnchor(0.0f, -50.0f, 0.0f);
// Under the answers, the keys that light and give them: player 1's left, right, jump and start; in a game
// player 2 plays, both players' left, right, then player 1's jump and start and player 2's.
constexpr char const* kContinueKeysText = "LOC01563";
constexpr char const* kContinueBothKeysText = "LOC01569";
BrAction const kContinueActions[] = {ACTION_LEFT, ACTION_RIGHT, ACTION_JUMP, ACTION_START};

void OnContinueYesPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    static_cast<BrMainMenuStateContinueScreen*>(data)->AnswerYes();
}

void OnContinueNoPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    static_cast<BrMainMenuStateContinueScreen*>(data)->AnswerNo();
}
} // namespace

BrMainMenuStateContinueScreen::BrMainMenuStateContinueScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

BrGameAsset* BrMainMenuStateContinueScreen::GetPicture() const
{
    return m_Picture.GetAs<BrGameAsset>();
}

BrGameAsset* BrMainMenuStateContinueScreen::GetFrame() const
{
    return m_Frame.GetAs<BrGameAsset>();
}

NoxLabel* BrMainMenuStateContinueScreen::GetTitle() const
{
    return m_Title.GetAs<NoxLabel>();
}

BrButton* BrMainMenuStateContinueScreen::GetYesButton() const
{
    return m_YesButton.GetAs<BrButton>();
}

BrButton* BrMainMenuStateContinueScreen::GetNoButton() const
{
    return m_NoButton.GetAs<BrButton>();
}

void BrMainMenuStateContinueScreen::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    ShowGameOverTitle(*this, m_BlackScreen, m_Picture);

    if (GetFrame() == nullptr)
        m_Frame =
            NoxGameAssetHandle(MakePicture(*this, BrNames::Menu::POPUP_FRAME, NoxVector3D(0.0f, 0.0f, 0.0f),
                                           nullptr, NoxVector3D(1.0f, 0.5f, 1.0f)));
    if (BrGameAsset* frame = GetFrame())
    {
        frame->SetPosition(kContinueAnchor + NoxVector3D(0.0f, 0.0f, -0.1f));
        frame->PlaySpriteAnimation(BrNames::Menu::ANIM_QUESTION_BOX, false, false);
        Show(*this, frame);
    }

    if (GetTitle() == nullptr && application != nullptr)
        m_Title = NoxGameAssetHandle(MakeLabel(
            *this, BrNames::Menu::POPUP_TITLE, GetLoc("LOC01308"), application->GetZedoVavidOvarFont(), 0.5f,
            NoxColor(1.0f, 1.0f, 1.0f, 1.0f), kContinueAnchor + NoxVector3D(0.0f, 50.0f, -0.1f)));
    Show(*this, GetTitle());

    BrButton* yes = GetYesButton();
    DeclareButton(this, yes, "LOC01501", BrNames::Menu::ANIM_SMALL_BUTTON, OnContinueYesPressedAndReleased,
                  kContinueAnchor + NoxVector3D(-300.0f, -50.0f, -0.1f));
    m_YesButton = NoxGameAssetHandle(yes);
    BrButton* no = GetNoButton();
    DeclareButton(this, no, "LOC01502", BrNames::Menu::ANIM_SMALL_BUTTON, OnContinueNoPressedAndReleased,
                  kContinueAnchor + NoxVector3D(300.0f, -50.0f, -0.1f));
    m_NoButton = NoxGameAssetHandle(no);
    m_Focus.SetButtons({yes, no});
    // Yes on the left, no on the right: each direction lights the answer on its side.
    m_Focus.SetRow(true);
    m_Focus.SetDefault(yes);
    ShowKeys();
}

void BrMainMenuStateContinueScreen::ShowKeys()
{
    NoxUnicode const text =
        GetAnsweringPlayers() < 2
            ? KeysText(*this, 0, kContinueKeysText, {ACTION_LEFT, ACTION_RIGHT, ACTION_JUMP, ACTION_START})
            : KeysText(*this, kContinueBothKeysText,
                       {{0, ACTION_LEFT},
                        {1, ACTION_LEFT},
                        {0, ACTION_RIGHT},
                        {1, ACTION_RIGHT},
                        {0, ACTION_JUMP},
                        {0, ACTION_START},
                        {1, ACTION_JUMP},
                        {1, ACTION_START}});
    ShowKeysLine(*this, m_Keys, text, kContinueAnchor + NoxVector3D(0.0f, -175.0f, -0.1f), 940.0f);
}

unsigned int BrMainMenuStateContinueScreen::GetAnsweringPlayers() const
{
    BrApplication* application = GetApplication();
    return application != nullptr && application->GetPlayerCount() >= 2 ? 2 : 1;
}

bool BrMainMenuStateContinueScreen::IsAnsweringPlayersKey(NoxInputEvent const& event) const
{
    for (unsigned int player = 0; player < GetAnsweringPlayers(); ++player)
        for (BrAction action : kContinueActions)
            if (IsActionInEvent(*this, player, action, event))
                return true;
    return false;
}

NoxLabel* BrMainMenuStateContinueScreen::GetKeysLabel() const
{
    return m_Keys.GetLabel();
}

void BrMainMenuStateContinueScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    if (!IsPressOnSettledScreen(*this, event) || GetTimeInScreen() < KEYS_WAIT ||
        !IsAnsweringPlayersKey(event))
        return;
    // With nothing lit a confirm gives the default answer, as on the menus, but for a jump: a player tapping
    // on from the fight has lit none.
    if (m_Focus.GetFocused() == nullptr && BrMenuFocus::IsConfirm(*this, event) && !IsStartPress(event))
        return;
    m_Focus.ProcessInputEvent(*this, event);
}

bool BrMainMenuStateContinueScreen::IsStartPress(NoxInputEvent const& event) const
{
    for (unsigned int player = 0; player < GetAnsweringPlayers(); ++player)
        if (IsActionInEvent(*this, player, ACTION_START, event))
            return true;
    return false;
}

void BrMainMenuStateContinueScreen::AnswerYes()
{
    BrApplication* application = GetApplication();
    BrMenu* menu = GetMenu();
    // One answer only: a second click while the switch is pending would spend a second continue.
    if (application == nullptr || menu == nullptr || menu->IsChangingScreen())
        return;
    if (BrProfile* profile = application->GetCurrentProfile())
    {
        unsigned int const count = profile->GetContinueCount();
        profile->SetContinueCount(count > 0 ? count - 1 : 0);
        profile->SetUseContinue(true);
    }
    for (unsigned int i = 0; i < application->GetPlayerCount(); ++i)
        if (BrPlayer* player = application->GetPlayer(i))
            player->SetEnableControls(false);
    unsigned int const level =
        application->GetLevel() != nullptr ? application->GetLevel()->GetCurrentLevelIndex() : 0;
    menu->ChangeScreen(new BrMainMenuStateLoadingScreen(GetMainMenu(), level, 0, true, false), 1.0f);
}

void BrMainMenuStateContinueScreen::AnswerNo()
{
    BrApplication* application = GetApplication();
    BrMenu* menu = GetMenu();
    if (application == nullptr || menu == nullptr || menu->IsChangingScreen())
        return;
    if (BrProfile* profile = application->GetCurrentProfile())
        profile->SetContinueCount(0);
    menu->ChangeScreen(new BrMainMenuStateStartScreen(GetMainMenu()), 1.0f);
}
