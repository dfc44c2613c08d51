#include "BrMainMenuStateDropInScreen.h"

#include "BrApplication.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateIdle.h"
#include "BrPlayer.h"

BrMainMenuStateDropInScreen::BrMainMenuStateDropInScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
    SetIsAvailableFromLevels(true);
}

void BrMainMenuStateDropInScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    BrApplication* application = GetApplication();
    if (m_Done || application == nullptr)
        return;
    m_Done = true;
    if (application->GetPlayerCount() == 1)
    {
        BrPlayer* first = application->GetPlayer(0);
        application->AddPlayer(BrMainMenu::GetNextHero(first->GetType()));
        if (application->GetPlayerCount() > 1)
        {
            BrPlayer* second = application->GetPlayer(1);
            second->SetPosition(first->GetPosition() + NoxVector3D(-50.0f, -50.0f, 0.0f));
            // Beside a first player at the screen's edge he would join half out of sight.
            second->PutInView();
            second->HideStars();
            second->OnActivated();
            second->SetEnableControls(true);
            GetMainMenu()->SetPlayerCount(2);
        }
    }
    GetMenu()->ChangeScreen(new BrMainMenuStateIdle(GetMainMenu()), 100000000.0f);
}
