/*
 * Runs the end of the level: a helicopter fight driven frame by frame from RunStep, then the recap
 * and the change of scene, or the time-attack card. The helicopter is looked up once at the first
 * firing and kept as a handle, so it is asked for anew each frame and can turn out to be null. In
 * the step switch a return stays in the step or follows a GoToStep, while a break moves on to the
 * next one.
 */
#include "BrScriptTrigger0502End.h"

#include "BrCollisionZone.h"
#include "BrHelico.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxRandom.h"

BrHelico* BrScriptTrigger0502End::GetHelico() const
{
    return m_Helico.GetAs<BrHelico>();
}

// Gives FIRST_ATTACK_WAIT plus a whole number of tenths: a remainder of 7 adds 0.7. In C++ the
// remainder of a negative draw is zero or negative, so ATTACK_WAIT_STEPS is added to bring it back
// into 0 to ATTACK_WAIT_STEPS - 1.
float BrScriptTrigger0502End::AttackWait(int draw)
{
    int const steps = draw % ATTACK_WAIT_STEPS;
    return static_cast<float>(steps < 0 ? steps + ATTACK_WAIT_STEPS : steps) / 10.0f + FIRST_ATTACK_WAIT;
}

void BrScriptTrigger0502End::OnFirstFiring(BrPlayer*)
{
    BrHelico* helico = GetWorld().FindFirst<BrHelico>();
    m_Helico = NoxGameAssetHandle(helico);
    if (helico == nullptr)
        Log("no helicopter among the world's objects; the level ends at once");
}

bool BrScriptTrigger0502End::IsDown(BrHelico const* helico) const
{
    // A helicopter deleted or brought down by the last missile ends the fight alike.
    return IsBeaten(helico) || helico->IsKo();
}

void BrScriptTrigger0502End::OrderStrafe(BrHelico* helico)
{
    BrPlayer const* closest = helico->ComputeClosestPlayer();
    float const row =
        closest != nullptr ? closest->GetPerspectiveCollisionZone()->GetCentroid().GetY() : 0.0f;
    if (NoxRandom::Next() % 2 == 0)
        helico->AttackLeft(row);
    else
        helico->AttackRight(row);
    m_AttackTimer = AttackWait(NoxRandom::Next());
}

void BrScriptTrigger0502End::RunStep(float dt)
{
    BrHelico* helico = GetHelico();
    switch (GetStep())
    {
    case STEP_FIGHT_START:
        // With no wait left over, the first frame of STEP_FIGHT can order a strafe at once.
        m_AttackTimer = 0.0f;
        if (!WaitFor(!HudDialogTyping(), dt, TYPING_TIME_OUT, "the dialog's typing"))
            return;
        StartFight(helico, 1, MUSIC, false);
        break;
    case STEP_FIGHT:
        if (IsDown(helico))
        {
            for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
                if (hero != nullptr)
                    hero->SetEnableControls(false);
            // The run's time is what it was when the helicopter fell.
            StopClockInTimeAttack();
            m_Timer = DEFEAT_DELAY;
            break;
        }
        if (m_AttackTimer <= 0.0f)
            OrderStrafe(helico);
        else
            m_AttackTimer -= dt;
        return;
    case STEP_DEFEAT_DELAY:
        if (!WaitCountdown(m_Timer, dt))
            return;
        // A false result skips the recap, the fade and the next scene.
        if (!ScoreBonusAndRecap(LEVEL))
        {
            GoToStep(STEP_TIME_ATTACK_CARD);
            return;
        }
        break;
    case STEP_RECAP:
        if (!CountRecap(dt, GetActivePlayer()))
            return;
        break;
    case STEP_FADE_OUT:
        FadeOut();
        break;
    case STEP_HAND_OVER:
        if (!WaitFade())
            return;
        NextScene();
        HeroesOff();
        GoToStep(STEP_DONE);
        return;
    case STEP_TIME_ATTACK_CARD:
        if (!WaitTimeAttackCard(dt))
            return;
        GetWorld().ShowStartScreen();
        GoToStep(STEP_DONE);
        return;
    default:
        return;
    }
    NextStep();
}
