/*
 * Opens the office scene with a short exchange between the yuppie and the active hero, then starts
 * their fight. The yuppie is frozen and damage is switched off at the first firing, ahead of the
 * opening and the dialogue.
 */
#include "BrScriptTrigger0401Start.h"

#include "BrPlayer.h"
#include "BrWorld.h"
#include "BrYuppie.h"

namespace
{
constexpr unsigned int OFFICE_LEVEL = 4;
} // namespace

BrYuppie* BrScriptTrigger0401Start::GetYuppie() const
{
    return m_Yuppie.GetAs<BrYuppie>();
}

void BrScriptTrigger0401Start::OnFirstFiring(BrPlayer*)
{
    m_Yuppie = NoxGameAssetHandle(Freeze<BrYuppie>(0, "yuppie"));
    GetWorld().SetDamageOn(false);
    m_Timer = HOLD;
}

void BrScriptTrigger0401Start::RunStep(float dt)
{
    BrYuppie* yuppie = GetYuppie();
    // While the shared opening is at work the switch is not reached, so the cases here cover only
    // what follows it.
    if (RunOpening(dt, "Niveau4_SousScene1.wav", CardControls::WALK, OFFICE_LEVEL))
        return;
    switch (GetStep())
    {
    case STEP_YUPPIE_LINE:
        if (!TitleDoneInStory(dt, STEP_FIGHT))
            return;
        if (!WaitInView(yuppie, dt, "the yuppie in view"))
            return;
        ClearDialog();
        EnablePlayersControls(false);
        SetDialogFromLoc(FIRST_PANEL, yuppie, "LOC01083");
        break;
    case STEP_HERO_LINE:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(SECOND_PANEL, GetActivePlayer(), Wording("LOC01084", "LOC01085"));
        break;
    case STEP_YUPPIE_LINE_2:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(FIRST_PANEL, yuppie, "LOC01086");
        break;
    case STEP_LAST_LINE:
        // This step puts up nothing new; it holds the fight back until the yuppie's line is typed
        // out.
        if (!WaitTyping())
            return;
        break;
    case STEP_FIGHT:
        StartFight({yuppie}, true);
        break;
    default:
        return;
    }
    NextStep();
}
