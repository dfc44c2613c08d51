/*
 * Opens the scene: puts Junior in place for the boss script to find, holds, fades in, then hands
 * over the controls and starts the music once the fade is over. In time attack the clock starts
 * with the fade, ahead of the controls.
 */
#include "BrScriptTrigger0103Start.h"

#include "BrJunior.h"
#include "BrScriptActors.h"

namespace
{
NoxVector3D const ARRIVAL_JUNIOR_POST(10500.0f, -70.0f, 0.0f);
} // namespace

BrJunior* BrScriptTrigger0103Start::GetJunior() const
{
    return m_Junior.GetAs<BrJunior>();
}

void BrScriptTrigger0103Start::OnFirstFiring(BrPlayer*)
{
    m_Timer = HOLD;
    // A set-up after a reset finds its Junior still there: the boss script takes the first one.
    if (GetJunior() == nullptr)
        m_Junior = NoxGameAssetHandle(BrScriptActors::PlaceJunior(*this, ARRIVAL_JUNIOR_POST));
}

void BrScriptTrigger0103Start::RunStep(float dt)
{
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!WaitCountdown(m_Timer, dt))
            return;
        break;
    case STEP_FADE_IN:
        FadeIn();
        StartClockInTimeAttack();
        break;
    case STEP_PLAY:
        if (!WaitFade())
            return;
        EnablePlayersControls(true);
        PlayMusic(MUSIC);
        break;
    default:
        return;
    }
    NextStep();
}
