/*
 * Opens the scene in three steps: a countdown, a fade-in that also starts the time attack's clock,
 * then controls and music once the fade is over. Firing it gives the second player, if there is
 * one, and the effects a scroll coefficient of 1.
 */
#include "BrScriptTrigger0203Start.h"

#include "BrFxGenerator.h"
#include "BrPlayer.h"
#include "BrWorld.h"

void BrScriptTrigger0203Start::OnFirstFiring(BrPlayer* hero)
{
    BrScriptTriggerSceneStart::OnFirstFiring(hero);
    BrWorld& world = GetWorld();
    if (world.CountPlayers() > 1)
        if (BrPlayer* second = world.PlayerAt(1))
            second->SetHScrollingSpeedCoef(1.0f);
    if (BrFxGenerator* effects = world.Effects())
        effects->SetFxHScroll(1.0f);
}

void BrScriptTrigger0203Start::RunStep(float dt)
{
    switch (GetStep())
    {
    case 0:
        if (!WaitCountdown(m_Countdown, dt))
            return;
        break;
    case 1:
        FadeIn();
        StartClockInTimeAttack();
        break;
    case 2:
        if (!WaitFade())
            return;
        ControlsOn();
        PlayMusic(GetMusic());
        break;
    default:
        return;
    }
    NextStep();
}
