/*
 * Takes over steps 2 and 3 of the level exit to fade out, stop the road and change scene; other
 * steps, and step 2 in a time attack, go to the base class.
 */
#include "BrScriptTrigger0203End.h"

#include "BrWorld.h"

void BrScriptTrigger0203End::RunStep(float dt)
{
    switch (GetStep())
    {
    case 2:
        if (IsTimeAttack())
            break;
        HeroesOff();
        FadeOut();
        NextStep();
        return;
    case 3:
        if (!WaitFade())
            return;
        GetWorld().SetBaseScrollSpeed(0.0f);
        NextScene();
        GoToStep(5);
        return;
    default:
        break;
    }
    BrScriptTriggerLevelExit::RunStep(dt);
}
