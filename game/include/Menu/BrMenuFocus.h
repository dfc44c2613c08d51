#pragma once

#include "NoxGameAssetHandle.h"

#include <vector>

class BrButton;
class BrMainMenuState;
class NoxInputEvent;

// A focus over a screen's buttons for those who play without the mouse: either player's up or left action
// moves it to the previous button, down or right to the next (wrapping, skipping disabled buttons), jump
// or start presses the focused one. The focused button looks and sounds as under the cursor and runs its
// enter callback, so a screen's hover feedback serves the keys as well.
class BrMenuFocus
{
public:
    // The buttons in focus order; nothing is focused until the first move.
    void SetButtons(std::vector<BrButton*> const& buttons);
    // True when the event moved the focus or pressed a button.
    bool ProcessInputEvent(BrMainMenuState const& screen, NoxInputEvent const& event);
    void Move(int step);
    // Presses the focused button (none focused: the first usable one); false when there is none.
    bool Press();
    // The focused button loses its lit look; the next move starts from it again.
    void Leave();
    BrButton* GetFocused() const;

    // -1 for either player's up or left action in the event, +1 for down or right, 0 otherwise.
    static int GetStep(BrMainMenuState const& screen, NoxInputEvent const& event);
    // Either player's jump or start action.
    static bool IsConfirm(BrMainMenuState const& screen, NoxInputEvent const& event);

private:
    BrButton* GetButton(int index) const;
    bool IsUsable(int index) const;

    std::vector<NoxGameAssetHandle> m_Buttons;
    int m_Focus = -1; // none
};
