/*
 * Opens the scene: after a countdown it starts the music, fade and time-attack clock together,
 * then gives the controls once the fade ends.
 */
#include "BrScriptTrigger0502Start.h"

void BrScriptTrigger0502Start::RunStep(float dt)
{
    switch (GetStep())
    {
    case 0:
        if (!WaitCountdown(m_Countdown, dt))
            return;
        PlayMusic(GetMusic());
        FadeIn();
        StartClockInTimeAttack();
        break;
    case 1:
        if (!WaitFade())
            return;
        break;
    case 2:
        ControlsOn();
        break;
    default:
        return;
    }
    NextStep();
}
