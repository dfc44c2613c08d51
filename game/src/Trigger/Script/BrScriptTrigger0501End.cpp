/*
 * Ends the rooftop scene once its enemies are down and a hero is at the exit. From there the story
 * fades out to the next scene, while a time attack adds the bonus, shows the recap and goes to the
 * level selection. Both ways finish at STEP_DONE.
 */
#include "BrScriptTrigger0501End.h"

#include "BrEnemy.h"
#include "BrHelico.h"
#include "BrPlayer.h"
#include "BrWorld.h"

#include <vector>

bool BrScriptTrigger0501End::AllDownButHelicopters() const
{
    std::vector<BrEnemy*> enemies;
    GetWorld().CollectEnemies(enemies);
    for (BrEnemy const* enemy : enemies)
        if (enemy->GetRender() && enemy->GetEnabled() && dynamic_cast<BrHelico const*>(enemy) == nullptr &&
            enemy->GetCurrentHitPoints() > 0)
            return false;
    return true;
}

void BrScriptTrigger0501End::RunStep(float dt)
{
    switch (GetStep())
    {
    case STEP_ENEMIES:
        if (!AllDownButHelicopters())
            return;
        break;
    case STEP_EXIT:
        if (!WaitHeroAtExit())
            return;
        if (!IsTimeAttack())
        {
            // The story skips the bonus.
            GoToStep(STEP_FADE_OUT);
            return;
        }
        m_Timer = BONUS_PAUSE;
        if (BrPlayer* active = GetActivePlayer())
            active->SetEnableControls(false);
        break;
    case STEP_BONUS:
        if (!WaitCountdown(m_Timer, dt))
            return;
        // Done before FinishRun(), so that the life left is already in the score when the run is
        // closed. Either hero can be missing.
        for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
            if (hero != nullptr)
                hero->AddLifeToScore();
        GetWorld().StopEverySound();
        // The scene's scroll block stays: the level-selection screen closes the scene anyway.
        FinishRun(false);
        // A jump, because the fade steps belong to the story's way out.
        GoToStep(STEP_RECAP);
        return;
    case STEP_FADE_OUT:
        FadeOut();
        break;
    case STEP_FADE:
        if (!WaitFade())
            return;
        NextScene();
        GoToStep(STEP_DONE);
        HeroesOff();
        return;
    case STEP_RECAP:
        if (!WaitRecap(dt))
            return;
        ShowLevelSelection();
        GoToStep(STEP_DONE);
        return;
    default:
        return;
    }
    NextStep();
}
