/*
 * Closes a level once the enemies are down and a hero is at the exit. STEP_DECIDE then splits the
 * path: a normal run fades out and goes to the next scene, while a time attack run calls
 * FinishRun, waits on the recap box and opens the level selection. Both paths finish in STEP_DONE.
 */
#include "BrScriptTriggerLevelExit.h"

#include "BrCharacterStateIdle.h"
#include "BrHud.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxLabel.h"
#include "NoxTStateMachine.h"

void BrScriptTriggerLevelExit::RunStep(float dt)
{
    switch (GetStep())
    {
    case STEP_ENEMIES:
        if (!WaitEnemiesDown())
            return;
        break;
    case STEP_EXIT:
        if (!WaitHeroAtExit())
            return;
        break;
    case STEP_DECIDE:
        if (IsTimeAttack())
        {
            FinishRun(true);
            GoToStep(STEP_RECAP);
            // Returning here keeps the NextStep at the bottom from moving on from the step just
            // chosen; the other cases that call GoToStep do the same.
            return;
        }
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

void BrScriptTriggerLevelExit::FinishRun(bool releaseScroll)
{
    StopTimeAttack();
    BrWorld& world = GetWorld();
    BrHud* hud = world.Notices();
    NoxLabel* clock = hud != nullptr ? hud->GetTimeLabel() : nullptr;
    NoxUnicode description = GetLoc(TIME_LEFT_KEY);
    if (clock != nullptr)
    {
        clock->SetRender(false, true);
        // Without a clock label the description is just the localized text.
        description += clock->GetText();
    }
    NoxUnicode const title = GetLoc(RECAP_TITLE_MAXIMUM, RECAP_TITLE_KEY, GetLevelNumber());
    m_Recap.CreateGameAssets(GetGameAssetManager(), BrHudLevelTitle::RECAP_BOX, title, description, "CONTINUER",
                             nullptr);
    FinishTimeAttack();
    m_Timer = RECAP;
    for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr)
        {
            hero->SetIsScriptPuppet(false);
            hero->GetStateMachine()->ChangeState(new BrCharacterStateIdle(hero, 0));
        }
    // The loop above covers the active and passive heroes only; this one goes through the world's
    // whole player list and skips empty slots.
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        if (BrPlayer* hero = world.PlayerAt(i))
        {
            hero->SetEnableControls(false);
            hero->SetCurrentHitPoints(hero->GetInitialHitPoints());
            TakeWeapon(hero);
        }
    if (releaseScroll)
        world.SetScrollBlocked(false);
}

void BrScriptTriggerLevelExit::ShowLevelSelection()
{
    GetWorld().ShowLevelSelection();
}
