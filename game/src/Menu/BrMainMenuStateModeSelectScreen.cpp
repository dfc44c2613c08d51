#include "BrMainMenuStateModeSelectScreen.h"

#include "BrApplication.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrNames.h"
#include "BrProfile.h"

BrMainMenuStateModeSelectScreen::BrMainMenuStateModeSelectScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

void BrMainMenuStateModeSelectScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    BrApplication* application = GetApplication();
    if (m_Done || application == nullptr)
        return;
    m_Done = true;
    BrMainMenu* menu = GetMainMenu();
    BrProfile* profile = application->GetCurrentProfile();
    NoxUnicode hero = profile != nullptr ? profile->GetPlayerCharName(0) : NoxUnicode();
    if (hero != BrNames::Hero::ZERIDO && hero != BrNames::Hero::DOZI)
        hero = BrNames::Hero::RAZAD;
    if (profile != nullptr)
        profile->SetGameMode(GAME_MODE_STORY);
    menu->SetPlayerCount(1);
    application->DeleteAllPlayers();
    application->AddPlayer(hero);
    BrMainMenuState* next = menu->MakeScreen(BrNames::Menu::SCREEN_STORY);
    if (next == nullptr)
        next = new BrMainMenuStateLoadingScreen(menu, 0, 0, false, false);
    menu->ChangeScreen(next, 1.0f);
}
