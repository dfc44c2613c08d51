/*
 * Ends the van ride step by step: a spoken line, a stretch where the road and the van's sound
 * build up, a fade, then the crash sound and the next scene. In RunStep a case that returns stays
 * on its step for the next call, while one that breaks goes on to NextStep. The steps share
 * m_Timer, so each countdown is set by the step before it.
 */
#include "BrScriptTrigger0202End.h"

#include "BrAction.h"
#include "BrHud.h"
#include "BrPlayer.h"
#include "BrWorld.h"

#include <algorithm>

void BrScriptTrigger0202End::SpeedUp(float dt)
{
    GetWorld().SetBaseScrollSpeed(GetWorld().ScrollSpeed() + ACCELERATION * dt);
}

void BrScriptTrigger0202End::HideHudSigns()
{
    BrHud* hud = GetWorld().Notices();
    if (hud == nullptr)
        return;
    for (BrGameAsset* sign : {hud->GetDownArrow(), hud->GetUpArrow(), hud->GetJumpArrow(), hud->GetDanger()})
        if (sign != nullptr)
            sign->SetRender(false, true);
}

void BrScriptTrigger0202End::RunStep(float dt)
{
    BrWorld& world = GetWorld();
    switch (GetStep())
    {
    case STEP_LINE:
        // Zero sends the next step straight on to the fade in a time attack, where no line is
        // spoken.
        m_Timer = 0.0f;
        if (!IsTimeAttack())
        {
            if (BrPlayer* first = world.PlayerAt(0))
                first->Speak(GetLoc("LOC01052"), SPEECH);
            m_Timer = LINE;
        }
        break;
    case STEP_SPEED_UP:
    {
        SpeedUp(dt);
        // The swell is counted in seconds, not frames, and never goes past full gain.
        world.SetSoundGain(VAN_SOUND, std::min(1.0f, world.SoundGain(VAN_SOUND) + GAIN_RISE * dt));
        if (m_Timer > 0.0f)
        {
            m_Timer -= dt;
            BrPlayer const* first = world.PlayerAt(0);
            // The timer runs down from LINE, so the use key can cut the wait short only after
            // SKIP_GRACE seconds.
            if (first != nullptr && first->TestControlMap(ACTION_USE) != 0.0f && m_Timer < LINE - SKIP_GRACE)
                m_Timer = 0.0f;
            return;
        }
        StopClockInTimeAttack();
        HeroesOff();
        HideHudSigns();
        FadeOut();
        break;
    }
    case STEP_FADE_OUT:
        if (!WaitFade())
        {
            // The road keeps gaining speed during the fade.
            SpeedUp(dt);
            return;
        }
        world.StopEverySound();
        PlayBrSound(NoxUnicode("Niveau2_FourgonCrash.wav"));
        m_Timer = CRASH;
        break;
    case STEP_CRASH:
        if (!WaitCountdown(m_Timer, dt))
            return;
        world.SetBaseScrollSpeed(0.0f);
        world.LoadNextScene();
        break;
    default:
        return;
    }
    NextStep();
}
