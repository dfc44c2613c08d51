/*
 * Ends the scene: stops a time attack's clock, takes the controls, darkens the screen and loads
 * the next scene.
 */
#include "BrScriptTrigger0101End.h"

void BrScriptTrigger0101End::RunStep(float)
{
    switch (GetStep())
    {
    case 0:
        StopClockInTimeAttack();
        HeroesOff();
        FadeOut();
        break;
    case 1:
        if (!WaitFade())
            return;
        NextScene();
        break;
    default:
        return;
    }
    NextStep();
}
