/*
 * Ends a scene step by step: enemies down, hero at the exit, a skippable pause, fade out, next
 * scene; an unfinished wait returns before NextStep, so its step is polled again.
 */
#include "BrScriptTrigger0102End.h"

void BrScriptTrigger0102End::OnFirstFiring(BrPlayer*)
{
    m_Pause = PAUSE;
}

void BrScriptTrigger0102End::RunStep(float dt)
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
        if (!WaitSkippable(m_Pause, dt, PAUSE))
            return;
        HeroesOff();
        FadeOut();
        break;
    case 3:
        if (!WaitFade())
            return;
        NextScene();
        break;
    default:
        return;
    }
    NextStep();
}
