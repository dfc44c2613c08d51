/*
 * Plays the Schuld scene from the first hold through the talk, the fight and the epilogue to the
 * handover. The waits, the lines and the fight are run by inherited methods; this class sets their
 * order, panels and texts. In RunStep a case that returns is tried again on the next call, while
 * one that breaks goes on to NextStep. Schuld speaks in panel 1; the hero and the TV share panel
 * 2.
 */
#include "BrScriptTrigger0204End.h"

#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrPlayer.h"
#include "BrSchuld.h"
#include "BrSchuldNames.h"
#include "BrWorld.h"

namespace
{
constexpr unsigned int SCHULD_PANEL = 1;
constexpr unsigned int SCHULD_HERO_PANEL = 2;
constexpr unsigned int SCHULD_LEVEL = 2;
constexpr char const* SCHULD_MUSIC = "Niveau2_Boss.wav";
constexpr char const* TV_PORTRAIT = "TV";
NoxVector3D const SCHULD_PASSIVE_PLACE(-450.0f, -150.0f, 0.0f);
} // namespace

BrScriptTrigger0204End::BrScriptTrigger0204End()
    : BrBossScript(Frame{SCHULD_LEVEL, SCHULD_PASSIVE_PLACE, BrNames::Schuld::ANIM_IDLE, false})
{
}

BrSchuld* BrScriptTrigger0204End::GetSchuld() const
{
    return GetBoss<BrSchuld>();
}

void BrScriptTrigger0204End::OnFirstFiring(BrPlayer*)
{
    FindBoss<BrSchuld>("Schuld", "the level ends once its enemies are down");
    m_Timer = HOLD;
}

bool BrScriptTrigger0204End::InView() const
{
    // The pointer is used without a check, so a Schuld must be present; RunStep calls WithoutBoss
    // before it gets here.
    BrSchuld const* schuld = GetSchuld();
    float const minSpeed = schuld->GetMinSpeed();
    // Squares compare like the lengths themselves and save a square root: speed 3 against a
    // minimum of 5 is 9 <= 25. He must be both far enough left and at rest.
    return schuld->GetPosition().GetX() <= IN_VIEW_X &&
           schuld->GetVelocity().LengthSquared() <= minSpeed * minSpeed;
}

void BrScriptTrigger0204End::RunStep(float dt)
{
    // These checks come before the steps because the steps use schuld directly.
    if (WithoutBoss(STEP_HOLD, STEP_DEFEAT) || BeatenBeforeHisFight(STEP_HOLD, STEP_DEFEAT))
        return;
    BrSchuld* schuld = GetSchuld();
    BrPlayer* active = GetActivePlayer();
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!HoldThenFadeIn(dt))
            return;
        break;
    case STEP_APPROACH:
        // The third argument is the distance he still has to go: at IN_VIEW_X + 80 it is 80.
        if (!WaitBossAt(schuld, InView(), schuld->GetPosition().GetX() - IN_VIEW_X, dt, APPROACH_TIME_OUT,
                        "the Schuld at rest in view"))
            return;
        BeginIntroduction(false, false);
        EnablePlayersControls(false);
        SetDialogFromLoc(SCHULD_PANEL, schuld, "LOC01056");
        break;
    case STEP_RAZAD_LINE:
        if (!WaitTyping())
            return;
        // The exchange of LOC01057 and LOC01058 is for Razad alone; with another hero, or none, it
        // is skipped. The return matters, since NextStep would otherwise move one step past
        // STEP_LAST_LINE.
        if (active == nullptr || active->GetType() != NoxUnicode("Razad"))
        {
            GoToStep(STEP_LAST_LINE);
            return;
        }
        SetDialogFromLoc(SCHULD_HERO_PANEL, active, "LOC01057");
        break;
    case STEP_SCHULD_ANSWER:
        if (!Line(SCHULD_PANEL, schuld, "LOC01058"))
            return;
        break;
    case STEP_LAST_LINE:
        if (!WaitTyping())
            return;
        ClearDialog();
        SetDialogFromLoc(SCHULD_HERO_PANEL, active, "LOC01059");
        m_Timer = BONUS_DELAY;
        break;
    case STEP_FIGHT:
        if (!WaitTyping())
            return;
        StartFight(schuld, 1, SCHULD_MUSIC, true);
        break;
    case STEP_DEFEAT:
        if (!WaitDefeat())
            return;
        break;
    case STEP_FINISHER:
        if (!FinisherThenEpilogue(dt, STEP_FADE_OUT))
            return;
        SetDialogFromLoc(SCHULD_PANEL, schuld, "LOC01060");
        break;
    case STEP_HERO_EPILOGUE:
        // The text depends on whether a second hero is in play, which is asked again on each call
        // until the line goes up.
        if (!Line(SCHULD_HERO_PANEL, active, GetPassiveInPlay() != nullptr ? "LOC01062" : "LOC01061"))
            return;
        break;
    case STEP_SCHULD_EPILOGUE_2:
        if (!Line(SCHULD_PANEL, schuld, "LOC01063"))
            return;
        break;
    case STEP_HERO_EPILOGUE_2:
        if (!Line(SCHULD_HERO_PANEL, active, "LOC01064"))
            return;
        break;
    case STEP_SCHULD_EPILOGUE_3:
        if (!Line(SCHULD_PANEL, schuld, "LOC01065"))
            return;
        break;
    case STEP_TV_1:
        if (!LineOf(SCHULD_HERO_PANEL, TV_PORTRAIT, "LOC01066"))
            return;
        break;
    case STEP_TV_2:
        if (!LineOf(SCHULD_HERO_PANEL, TV_PORTRAIT, "LOC01067"))
            return;
        break;
    case STEP_SCHULD_LAST:
        if (!WaitTyping())
            return;
        // Clearing only after the typing has ended keeps the TV's last line from being cut off
        // halfway.
        ClearDialog();
        SetDialogFromLoc(SCHULD_PANEL, schuld, "LOC01068");
        break;
    case STEP_HERO_LAST:
        if (!WaitTyping())
            return;
        ClearDialog();
        SetDialogFromLoc(SCHULD_HERO_PANEL, active, "LOC01069");
        break;
    case STEP_FADE_OUT:
        if (!FadeOutAfterLines())
            return;
        break;
    case STEP_HAND_OVER:
        // The step to go to is passed in, so this returns instead of breaking; NextStep would move
        // on while the fade is still running.
        HandOverAfterFade(STEP_DONE);
        return;
    default:
        return;
    }
    NextStep();
}
