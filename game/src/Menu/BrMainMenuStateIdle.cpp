/*
 * Stands in while no menu is open during play: it hides the cursors and waits for a press that
 * calls up a menu. Escape or a start press pauses the game, while the second player's start in a
 * game for one asks to join instead. Leaving the state brings the cursors back for the screen that
 * follows.
 */
#include "BrMainMenuStateIdle.h"

#include "BrApplication.h"
#include "BrControlMap.h"
#include "BrEditor.h"
#include "BrHud.h"
#include "BrHudPopUp.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateDropInScreen.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "NoxCursor.h"
#include "NoxInputCodes.h"
#include "NoxKeyboardEvent.h"

namespace
{
// Without a profile or a control map the answer is no. A yes therefore also proves that the
// profile exists, which ProcessInputEvent relies on when it uses it without another test.
bool IsStartInEvent(BrProfile* profile, unsigned int player, NoxInputEvent const& event)
{
    BrControlMap* map = profile != nullptr ? profile->GetControlMap(player) : nullptr;
    return map != nullptr && map->TestActionInEventAnalogic(ACTION_START, event) != 0.0f;
}
} // namespace

BrMainMenuStateIdle::BrMainMenuStateIdle(BrMainMenu* menu, int priority) : BrMainMenuState(menu, priority)
{
    SetIsAvailableFromLevels(true);
}

void BrMainMenuStateIdle::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    // The editor needs the cursors during play, and the application can force them on.
    bool const editing = application->GetEditor() != nullptr && application->GetEditor()->GetActivated();
    ShowCursors(editing || application->GetForceToRenderCursor());
}

void BrMainMenuStateIdle::Exit()
{
    ShowCursors(true);
}

void BrMainMenuStateIdle::ShowCursors(bool show)
{
    BrApplication* application = GetApplication();
    for (unsigned int i = 0; application != nullptr && i < application->GetCursorCount(); ++i)
    {
        application->GetCursor(i)->SetRender(show, true);
        application->GetCursor(i)->SetEnabled(show, true);
    }
}

void BrMainMenuStateIdle::ProcessInputEvent(NoxInputEvent const& event)
{
    BrApplication* application = GetApplication();
    // A press during a change of screen is dropped, or a second one could start another change on
    // top of it.
    if (application == nullptr || GetMenu()->IsChangingScreen())
        return;
    if (application->GetEditor() != nullptr && application->GetEditor()->GetActivated())
        return;
    auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event);
    bool const escape = event.GetType() == NOX_EVENT_KEY_DOWN && key != nullptr && key->GetKey() == NOX_KEY_ESCAPE;
    BrProfile* profile = application->GetCurrentProfile();
    bool const second = IsStartInEvent(profile, 1, event);
    // With two players the second one's start pauses like the first one's; with one it falls
    // through to joining. Escape pauses even when there is no player.
    if ((application->GetPlayerCount() > 1 && second) || escape)
    {
        Pause();
        return;
    }
    if (application->GetPlayerCount() == 0)
        return;
    if (IsStartInEvent(profile, 0, event))
        Pause();
    if (second && profile->GetCanDropIn())
        GetMenu()->ChangeScreen(new BrMainMenuStateDropInScreen(GetMainMenu()), 100000.0f);
    else if (second)
        TellWhyNoJoin(*profile);
}

// The second player's start in a game he cannot join answers with a notice that says why.
void BrMainMenuStateIdle::TellWhyNoJoin(BrProfile const& profile)
{
    BrHud* hud = GetApplication()->GetHud();
    BrHudPopUp* notice = hud != nullptr ? hud->GetPopUp() : nullptr;
    if (notice == nullptr)
        return;
    // Any other mode leaves why null, and then no notice appears.
    char const* why = profile.GetGameMode() == GAME_MODE_SURVIVAL      ? "LOC01583"
                      : profile.GetGameMode() == GAME_MODE_TIME_ATTACK ? "LOC01584"
                                                                       : nullptr;
    if (why != nullptr)
        notice->Show(GetLoc("LOC01581"), GetLoc(why), NoxUnicode());
}

// Without a pause screen the game would stand still for good: nothing pauses then.
void BrMainMenuStateIdle::Pause()
{
    BrMainMenuState* pause = GetMainMenu()->MakeScreen(BrNames::Menu::SCREEN_PAUSE);
    if (pause == nullptr)
        return;
    GetApplication()->SetPaused(true);
    GetMenu()->ChangeScreen(pause, 100000.0f);
}
