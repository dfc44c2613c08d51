/*
 * Plays the boss scene: approach, dialogue, fight, finisher and hand-over to the next scene. Most
 * steps wait by returning and move on by breaking to NextStep; GoToStep makes the jumps, past all
 * the dialogue in time attack and past two lines when Zerido is not playing. The boss is asked for
 * again each frame, and a missing one counts as in view so that the scene can still go on.
 */
#include "BrScriptTrigger0602End.h"

#include "BrFRedore.h"
#include "BrPlayer.h"
#include "BrWorld.h"

namespace
{
constexpr unsigned int FREDORE_PANEL = 1;
constexpr unsigned int FREDORE_HERO_PANEL = 2;
constexpr unsigned int FREDORE_LEVEL = 6;
constexpr char const* FREDORE_MUSIC = "Niveau6_Boss.wav";
NoxVector3D const FREDORE_PASSIVE_PLACE(-450.0f, -150.0f, 0.0f);
} // namespace

BrScriptTrigger0602End::BrScriptTrigger0602End()
    : BrBossScript(Frame{FREDORE_LEVEL, FREDORE_PASSIVE_PLACE, nullptr, true})
{
}

BrFRedore* BrScriptTrigger0602End::GetFRedore() const
{
    return GetBoss<BrFRedore>();
}

void BrScriptTrigger0602End::OnFirstFiring(BrPlayer*)
{
    FindBoss<BrFRedore>("FRedore", "the scene ends without its boss");
    FaceHeroes(NoxVector3D(1.0f, 0.0f, 0.0f), false);
    // RunStep counts this down in STEP_FIGHT, after the last line.
    m_Timer = HOLD;
}

bool BrScriptTrigger0602End::InView() const
{
    BrFRedore const* fRedore = GetFRedore();
    // In view means left of IN_VIEW_X, so the boss is waited for while he is still further right.
    return fRedore == nullptr || fRedore->GetPosition().GetX() < IN_VIEW_X;
}

bool BrScriptTrigger0602End::WithZerido() const
{
    // Either hero will do; the line this unlocks is still spoken by the active one.
    NoxUnicode const zerido("Zerido");
    for (BrPlayer const* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr && hero->GetType() == zerido)
            return true;
    return false;
}

void BrScriptTrigger0602End::RunStep(float dt)
{
    BrFRedore* fRedore = GetFRedore();
    BrPlayer* active = GetActivePlayer();
    switch (GetStep())
    {
    case STEP_APPROACH:
        // The distance left to go is handed over as well, 0 when there is no boss.
        if (!WaitBossAt(fRedore, InView(),
                        fRedore != nullptr ? fRedore->GetPosition().GetX() - IN_VIEW_X : 0.0f, dt,
                        APPROACH_TIME_OUT, "FRedore in view"))
            return;
        BeginIntroduction(true, false);
        if (IsTimeAttack())
        {
            GoToStep(STEP_FIGHT);
            return;
        }
        break;
    case STEP_FREDORE_LINE:
        if (!WaitTyping())
            return;
        // The break music starts once, with the first line.
        GetWorld().StopEverySound();
        PlayMusic(BREAK_MUSIC);
        SetDialogFromLoc(FREDORE_PANEL, fRedore, "LOC01114");
        break;
    case STEP_HERO_LINE:
        if (!Line(FREDORE_HERO_PANEL, active, "LOC01115"))
            return;
        break;
    case STEP_ZERIDO_LINE:
        if (!WithZerido())
        {
            // Leaves out LOC01116 and the answer to it, LOC01117, which belong together.
            GoToStep(STEP_FREDORE_LINE_2);
            return;
        }
        if (!Line(FREDORE_HERO_PANEL, active, "LOC01116"))
            return;
        break;
    case STEP_FREDORE_ANSWER:
        if (!Line(FREDORE_PANEL, fRedore, "LOC01117"))
            return;
        break;
    case STEP_FREDORE_LINE_2:
        if (!Line(FREDORE_PANEL, fRedore, "LOC01118"))
            return;
        break;
    case STEP_HERO_LAST:
        if (!Line(FREDORE_HERO_PANEL, active, "LOC01119"))
            return;
        break;
    case STEP_FIGHT:
        // The three seconds count from the last line's end.
        if (!WaitTyping() || !WaitCountdown(m_Timer, dt))
            return;
        StartFight(fRedore, -1, FREDORE_MUSIC, true);
        break;
    case STEP_DEFEAT:
        if (!WaitDefeat())
            return;
        break;
    case STEP_FINISHER:
        // No NextStep here: the call is made every frame and is given STEP_FADE_OUT as the step to
        // go on to.
        FinisherThenEpilogue(dt, STEP_FADE_OUT);
        return;
    case STEP_FADE_OUT:
        if (!FadeOutAfterLines())
            return;
        break;
    case STEP_HAND_OVER:
        HandOverAfterFade(STEP_DONE);
        return;
    default:
        return;
    }
    NextStep();
}
