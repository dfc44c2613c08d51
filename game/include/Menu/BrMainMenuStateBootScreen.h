#pragma once

#include "BrMainMenuState.h"

// A boot screen: a picture shown for six seconds of menu updates (the fades do not count), or until a
// mouse button, the Escape key or a pad's press (NoxInputPress) comes, after which the next screen is asked
// for at fade speed 1.
class BrMainMenuStateBootScreen : public BrMainMenuState
{
public:
    static constexpr float SHOW_TIME = 6.0f; // seconds

    explicit BrMainMenuStateBootScreen(BrMainMenu* menu, int priority = 0);

    void Enter() override;
    void Update(float dt) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    float GetRemainingTime() const { return m_RemainingTime; }

protected:
    // A new screen for the menu.
    virtual BrMainMenuState* MakeNextScreen() = 0;

private:
    void MoveOn();

    float m_RemainingTime = SHOW_TIME; // seconds
};
