/*
 * Opens the level with a title and two lines of dialogue, then starts the fight and plays ambient
 * sounds from then on. The enemies' AI is off from the first firing until the fight step.
 * RunOpening handles the early steps, and RunStep's switch is reached only when it returns false.
 */
#include "BrScriptTrigger0601Start.h"

#include "BrEnemy.h"
#include "BrPlayer.h"
#include "BrWorld.h"

namespace
{
constexpr unsigned int COMPOUND_LEVEL = 6;
constexpr char const* ZEV_PORTRAIT = "ZEV";
} // namespace

void BrScriptTrigger0601Start::OnFirstFiring(BrPlayer*)
{
    ForAllEnemies_SetAIActive(false);
    TurnHeroes();
    m_Timer = HOLD;
    // Emptied first, so that a second set-up after a reset does not list the same emitters twice.
    m_Incinerators.clear();
    m_Windows.clear();
    Collect("L61_P2_Incinerateur", m_Incinerators, EMITTERS);
    Collect("L61_P2_BaieVitreStores", m_Windows, EMITTERS);
}

void BrScriptTrigger0601Start::RunStep(float dt)
{
    if (RunOpening(dt, "Niveau6_SousScene1.wav", CardControls::HELD, COMPOUND_LEVEL))
        return;
    switch (GetStep())
    {
    case STEP_TITLE_END:
        if (!TitleDone(dt))
            return;
        ClearDialog();
        break;
    case STEP_ZEV_LINE:
        if (!WaitTyping())
            return;
        ClearDialog();
        SetDialogFromLoc(FIRST_PANEL, NoxUnicode(ZEV_PORTRAIT), "LOC01112");
        break;
    case STEP_HERO_LINE:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(SECOND_PANEL, GetActivePlayer(), "LOC01113");
        break;
    case STEP_FIGHT:
    {
        if (!WaitTyping())
            return;
        StartFight({}, true);
        // Hidden or disabled enemies are left to the triggers that bring them in.
        std::vector<BrEnemy*> enemies;
        GetWorld().CollectEnemies(enemies);
        for (BrEnemy* enemy : enemies)
            if (enemy->GetRender() && enemy->GetEnabled())
                enemy->SetIsAIActive(true);
        break;
    }
    case STEP_AMBIENT:
        PlayWhileOnScreen(m_Incinerators, "Bruit_Four.wav");
        PlayWhileOnScreen(m_Windows, "Bruit_Torture.wav");
        // Returning without NextStep keeps the script here, so the sounds are looked after every
        // frame.
        return;
    default:
        return;
    }
    NextStep();
}
