/*
 * Opens the Schuld scene with a hold, a fade-in and music, then a three-line exchange before the
 * fight. Schuld's AI is off from the firing until the fight step. The heroes have their controls
 * until he comes into view, lose them for the talk and get them back with the fight.
 */
#include "BrScriptTrigger0204Start.h"

#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrPlayer.h"
#include "BrSchuld.h"
#include "BrWorld.h"

BrSchuld* BrScriptTrigger0204Start::GetSchuld() const
{
    return m_Schuld.GetAs<BrSchuld>();
}

void BrScriptTrigger0204Start::OnFirstFiring(BrPlayer* hero)
{
    BrScriptTriggerSceneStart::OnFirstFiring(hero);
    BrSchuld* schuld = GetWorld().FindFirst<BrSchuld>();
    m_Schuld = NoxGameAssetHandle(schuld);
    if (schuld != nullptr)
        schuld->SetIsAIActive(false);
    else
        Log("the scene holds no Schuld; the exchange is skipped");
    TakeWeapon(GetActivePlayer());
    TakeWeapon(GetPassivePlayer());
}

void BrScriptTrigger0204Start::HeroControls(bool enable)
{
    for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr)
            hero->SetEnableControls(enable);
}

void BrScriptTrigger0204Start::RunStep(float dt)
{
    BrSchuld* schuld = GetSchuld();
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!WaitCountdown(m_Countdown, dt))
            return;
        FadeIn();
        break;
    case STEP_MUSIC:
        if (!WaitFade())
            return;
        PlayMusic(GetMusic());
        // With no exchange to play, the ladder jumps to the fight; returning at once keeps
        // NextStep from passing over it.
        if (IsTimeAttack() || schuld == nullptr)
        {
            StartClockInTimeAttack();
            GoToStep(STEP_FIGHT);
            return;
        }
        HeroControls(true);
        break;
    case STEP_SCHULD_IN_VIEW:
        // A missing Schuld counts as in view, so the heroes are not left waiting for him.
        if (!WaitFor(schuld == nullptr || schuld->IsOnScreen(), dt, SCHULD_IN_VIEW_TIME_OUT, "the Schuld in view"))
            return;
        HeroControls(false);
        if (BrHud* hud = GetWorld().Notices())
            if (BrHudDialog* dialog = hud->GetHudDialog())
                dialog->Clear();
        SetDialogFromLoc(1, schuld, "LOC01053");
        break;
    case STEP_ANSWER:
        // Each line waits until the one before it has finished typing.
        if (!WaitTyping())
            return;
        SetDialogFromLoc(2, GetActivePlayer(), "LOC01054");
        break;
    case STEP_THREAT:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(1, schuld, "LOC01055");
        break;
    case STEP_LAST_LINE:
        if (!WaitTyping())
            return;
        break;
    case STEP_FIGHT:
        ControlsOn();
        // The talk and the jump past it both lead here, so this is the one place that wakes
        // Schuld; after the jump he may be null.
        if (schuld != nullptr)
            schuld->SetIsAIActive(true);
        HeroControls(true);
        break;
    default:
        return;
    }
    NextStep();
}
