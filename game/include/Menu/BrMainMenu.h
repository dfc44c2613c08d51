#pragma once

#include "BrMenu.h"

#include "NoxUnicode.h"

#include <map>
#include <string>

class BrMainMenuState;
class NoxException;

// The game's menu: it starts on the logo screen, remembers the number of players chosen in the set-up
// screens and passes input to its current screen.
class BrMainMenu : public BrMenu
{
public:
    // A new screen of a kind that another part of the game provides.
    typedef BrMainMenuState* (*ScreenMaker)(BrMainMenu* menu);

    explicit BrMainMenu(BrApplication* application);
    ~BrMainMenu() override;

    // Listens, activates the menu, counts one player, shows the mouse cursor and asks for the logo screen
    // (which fades in at speed 1 once entered).
    void Init() override;
    // Passes the event to the current screen while the menu is activated, also during a fade, but a press
    // made before the screen was shown (ReachesCurrentScreen).
    void ProcessInputEvent(NoxInputEvent const& event) override;
    void Update(float dt) override;

    // The number of players chosen in the set-up screens.
    void SetPlayerCount(int count) { m_PlayerCount = count; }
    int GetPlayerCount() const { return m_PlayerCount; }

    // Screens that the menus lead to and that are built elsewhere (the names are in BrNames::Menu); null
    // while nothing provides that kind.
    void SetScreenMaker(char const* name, ScreenMaker maker);
    BrMainMenuState* MakeScreen(char const* name);

    // A scene that could not be loaded (or asked for) on the way to play: reported on standard error and
    // shown on the error screen, which leads back to the start screen.
    void ShowLoadFailure(NoxException const& error);
    // The error screen with the start's failure (BrApplication::GetStartFailure), which ends the run at a
    // key.
    void ShowStartFailure();

    // The hero after this one, in the order Razad, Zerido, Dozi.
    static NoxUnicode GetNextHero(NoxUnicode const& hero);

private:
    int m_PlayerCount = 1;
    std::map<std::string, ScreenMaker> m_ScreenMakers;
    NoxUnicode m_ControlledScene; // the scene whose heroes were given their controls
};
