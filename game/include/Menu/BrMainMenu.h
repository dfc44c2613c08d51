#pragma once

#include "BrMenu.h"

#include "NoxUnicode.h"

// The game's menu.
// Minimal stand-in until the menus are built: in place of its first screen it shows the mouse cursor,
// fades the black screen away and writes the game's title and version in the middle of the screen. The
// first player's start key starts a game in the first scene of the first level with the hero his profile
// names; the second player's start key then brings in the next hero.
class BrMainMenu : public BrMenu
{
public:
    explicit BrMainMenu(BrApplication* application);
    ~BrMainMenu() override;

    // Listens, activates the menu, counts one player and shows the mouse cursor.
    void Init() override;
    // Passes the event to the current screen while the menu is activated, also during a fade.
    void ProcessInputEvent(NoxInputEvent const& event) override;
    void Update(float dt) override;
    void Render() override;

    // The number of players chosen in the set-up screens.
    void SetPlayerCount(int count) { m_PlayerCount = count; }
    int GetPlayerCount() const { return m_PlayerCount; }

    bool GetGameStarted() const { return m_GameStarted; }
    // The hero after this one, in the order Razad, Zerido, Dozi.
    static NoxUnicode GetNextHero(NoxUnicode const& hero);

private:
    bool StartPressed(unsigned int player);
    void StartGame();
    void JoinSecondPlayer();

    int m_PlayerCount = 1;
    bool m_GameStarted = false;
    bool m_StartHeld[2] = {true, true}; // a key held when the menu appears does not count as a press
    NoxUnicode m_ControlledScene;       // the scene whose heroes were given their controls
};
