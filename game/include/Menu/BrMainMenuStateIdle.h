#pragma once

#include "BrMainMenuState.h"

class BrProfile;

// The menu's state during play: no picture, the mouse cursor hidden (unless the editor is on or the game
// wants it), and an ear for the pause request (a player's start action, or Escape) and for a second
// player joining a one-player story game (his start action); in a game he cannot join, his start leaves a
// notice in play that says why.
class BrMainMenuStateIdle : public BrMainMenuState
{
public:
    bool MovesByItself() const override { return true; }
    explicit BrMainMenuStateIdle(BrMainMenu* menu, int priority = 0);

    void Enter() override;
    // Every cursor shown and enabled again.
    void Exit() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

private:
    void Pause();
    void ShowCursors(bool show);
    void TellWhyNoJoin(BrProfile const& profile);
};
