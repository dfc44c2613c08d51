/*
 * Raises the road's speed and the music's pitch bit by bit after firing, then idles. The custom
 * value is the amount of speed to add.
 */
#include "BrScriptTrigger0202Speed.h"

#include "BrWorld.h"
#include "NoxColor.h"

void BrScriptTrigger0202Speed::Create(BrScriptTrigger0202SpeedDesc* desc)
{
    BrScriptTrigger::Create(desc);
    SetZoneColour(NoxColor(255, 0, 150, 100));
}

void BrScriptTrigger0202Speed::OnFirstFiring(BrPlayer*)
{
    m_TimeLeft = RAMP;
    m_AddedSpeed = 0.0f;
}

void BrScriptTrigger0202Speed::RunStep(float dt)
{
    if (GetStep() != 0)
        return;
    float const target = GetCustomValue();
    // Either limit ends the ramp, time or added speed; a custom value of zero or less ends it on
    // the first call.
    if (m_TimeLeft <= 0.0f || target <= m_AddedSpeed)
    {
        NextStep();
        return;
    }
    m_TimeLeft -= dt;
    float const increase = target * RATE * dt;
    m_AddedSpeed += increase;
    BrWorld& world = GetWorld();
    world.SetBaseScrollSpeed(world.ScrollSpeed() + increase);
    world.SetSoundPitch(MUSIC, world.SoundPitch(MUSIC) + PITCH_RISE * dt);
}
