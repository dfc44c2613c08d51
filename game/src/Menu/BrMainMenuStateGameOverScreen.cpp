#include "BrMainMenuStateGameOverScreen.h"

#include "BrApplication.h"
#include "BrGameAsset.h"
#include "BrGameMode.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateLevelSelectScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "NoxInputCodes.h"
#include "NoxInputEvent.h"
#include "NoxSoundManager.h"

using namespace BrMenuScreenParts;

BrMainMenuStateGameOverScreen::BrMainMenuStateGameOverScreen(BrMainMenu* menu, NoxUnicode const& text,
                                                             bool credits)
    : BrMainMenuStateGameOverScreen(menu, 0, text, credits)
{
}

BrMainMenuStateGameOverScreen::BrMainMenuStateGameOverScreen(BrMainMenu* menu, int priority,
                                                             NoxUnicode const& text, bool credits)
    : BrMainMenuState(menu, priority), m_Text(text), m_Credits(credits)
{
}

BrGameAsset* BrMainMenuStateGameOverScreen::GetPicture() const
{
    return m_Picture.GetAs<BrGameAsset>();
}

void BrMainMenuStateGameOverScreen::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    if (application != nullptr && application->GetSoundManager() != nullptr)
        application->GetSoundManager()->StopAllSounds();
    ShowGameOverTitle(*this, m_BlackScreen, m_Picture);
    if (application != nullptr && application->GetScene() != nullptr)
        application->GetScene()->Close();
}

void BrMainMenuStateGameOverScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    // A press made while the screen still fades in (a hero's last blows) does not count.
    if (!IsPressOnSettledScreen(*this, event))
        return;
    BrApplication* application = GetApplication();
    BrMenu* menu = GetMenu();
    application->DeleteAllPlayers();
    BrProfile* profile = application->GetCurrentProfile();
    BrGameMode const mode = profile != nullptr ? profile->GetGameMode() : GAME_MODE_STORY;
    BrMainMenuState* next = nullptr;
    if (m_Credits)
        next = new BrMainMenuStateCreditsScreen(GetMainMenu());
    else if (mode == GAME_MODE_SURVIVAL || mode == GAME_MODE_TIME_ATTACK)
        next = new BrMainMenuStateLevelSelectScreen(GetMainMenu());
    else
        next = new BrMainMenuStateStartScreen(GetMainMenu());
    menu->ChangeScreen(next, 1.0f);
}
