#include "BrScriptTriggerSceneEnd.h"

void BrScriptTriggerSceneEnd::RunStep(float)
{
    switch (GetStep())
    {
    case 0:
        if (!WaitEnemiesDown())
            return;
        break;
    case 1:
        if (!WaitHeroAtExit())
            return;
        break;
    case 2:
        StopClockInTimeAttack();
        FadeOut();
        break;
    case 3:
        if (!WaitFade())
            return;
        NextScene();
        NextStep();
        HeroesOff();
        return;
    default:
        return;
    }
    NextStep();
}
