#pragma once

#include "BrScriptTrigger.h"

// The opening of a scene that follows another of the same level: the black screen the previous scene left
// is held for three seconds, the picture fades in, the time-attack clock starts in time-attack games, the
// heroes get their controls back and the scene's music starts. The members differ in the order of these
// and in their music; the plain order (fade in with the clock, then controls and music once the fade has
// ended) is this class's.
class BrScriptTriggerSceneStart : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float HOLD = 3.0f; // seconds of black screen before the fade-in

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;
    // The scene's music.
    virtual char const* GetMusic() const = 0;
    // Every player's controls on.
    void ControlsOn() { EnablePlayersControls(true); }

    float m_Countdown = HOLD; // seconds
};
