/*
 * Opens a scene: a countdown set at the first firing, then the fade in with the time attack clock,
 * and controls and music only after the fade.
 */
#include "BrScriptTriggerSceneStart.h"

void BrScriptTriggerSceneStart::OnFirstFiring(BrPlayer*)
{
    m_Countdown = HOLD;
}

void BrScriptTriggerSceneStart::RunStep(float dt)
{
    switch (GetStep())
    {
    case 0:
        if (!WaitCountdown(m_Countdown, dt))
            return;
        FadeIn();
        StartClockInTimeAttack();
        break;
    case 1:
        if (!WaitFade())
            return;
        break;
    case 2:
        ControlsOn();
        PlayMusic(GetMusic());
        break;
    default:
        return;
    }
    NextStep();
}
