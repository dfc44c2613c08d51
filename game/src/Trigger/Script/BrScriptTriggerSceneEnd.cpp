/*
 * Ends a scene in order: enemies down, a hero at the exit, time attack clock stopped and fade out,
 * then the next scene once the fade is over.
 */
#include "BrScriptTriggerSceneEnd.h"

#include "BrPlayer.h"
#include "BrWorld.h"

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

// One hero at the exit is enough; with no players the wait goes on.
bool BrScriptTriggerSceneEnd::WaitHeroAtExit() const
{
    BrWorld const& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* hero = world.PlayerAt(i);
        if (hero != nullptr && IsAtExit(hero))
            return true;
    }
    return false;
}
