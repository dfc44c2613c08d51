/*
 * Plays a scripted closing scene. The first firing turns the AI of each BrEnemy off, takes
 * controls from the heroes and starts a countdown; RunStep then goes through a fade, dialogue, a
 * walk-off, a sound and a final text screen. In each step the wait comes first and concerns what
 * an earlier step started, so a case returns until that is over, acts once and falls through to
 * NextStep. The handles filled at the first firing supply two of the speakers later on.
 */
#include "BrScriptTrigger0701Start.h"

#include "BrAchievementBool.h"
#include "BrDoze.h"
#include "BrEnemy.h"
#include "BrFRedore.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateTextScreen.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrWorld.h"

BrScriptTrigger0701Start::BrScriptTrigger0701Start() = default;

BrScriptTrigger0701Start::~BrScriptTrigger0701Start() = default;

BrDoze* BrScriptTrigger0701Start::GetDoze() const
{
    return m_Doze.GetAs<BrDoze>();
}

BrFRedore* BrScriptTrigger0701Start::GetFRedore() const
{
    return m_FRedore.GetAs<BrFRedore>();
}

void BrScriptTrigger0701Start::OnFirstFiring(BrPlayer*)
{
    // Both handles are emptied first because the loop fills a handle only while it is unset: the
    // first match in world order wins.
    m_Doze = m_FRedore = NoxGameAssetHandle();
    BrWorld& world = GetWorld();
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        NoxGameAsset* object = world.ObjectAt(i);
        if (auto* enemy = dynamic_cast<BrEnemy*>(object))
        {
            enemy->SetIsAIActive(false);
            // FRedore is searched for among the enemies, Doze among the objects that are not
            // enemies.
            if (!m_FRedore.IsSet() && dynamic_cast<BrFRedore*>(enemy) != nullptr)
                m_FRedore = NoxGameAssetHandle(enemy);
        }
        else if (!m_Doze.IsSet() && dynamic_cast<BrDoze*>(object) != nullptr)
            m_Doze = NoxGameAssetHandle(object);
    }
    if (!m_Doze.IsSet() || !m_FRedore.IsSet())
        Log("the scene lacks Doze or FRedore; their lines are skipped");
    for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr)
            hero->SetEnableControls(false);
    world.SetDamageOn(false);
    m_Timer = HOLD;
}

void BrScriptTrigger0701Start::GrantAchievements()
{
    BrProfile* profile = GetProfile();
    if (profile == nullptr)
        return;
    auto grant = [profile](BrAchievementType type)
    {
        // The cast gives null for a missing achievement or one of another class, and such a type
        // is skipped.
        if (auto* achievement = dynamic_cast<BrAchievementBool*>(profile->GetAchievement(type)))
            achievement->SetAccomplished(true);
    };
    grant(ACHIEVEMENT_BRAWLER);
    // A run that used a continue earns nothing here, but takes no earlier success away either.
    if (!profile->GetUseContinue())
        grant(ACHIEVEMENT_TOUGH_GUY);
    grant(ACHIEVEMENT_GROUP_EFFORT);
    grant(ACHIEVEMENT_TRINITY);
    if (profile->GetDifficulty() == DIFFICULTY_EXTREME)
        grant(ACHIEVEMENT_BRAWLER_SUPREME);
    // Extreme earns this one as well as the one above; hard earns this one alone.
    if (profile->GetDifficulty() == DIFFICULTY_HARD || profile->GetDifficulty() == DIFFICULTY_EXTREME)
        grant(ACHIEVEMENT_BRAWLER_CHIEF);
}

void BrScriptTrigger0701Start::RunStep(float dt)
{
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!WaitCountdown(m_Timer, dt))
            return;
        FadeIn();
        break;
    case STEP_TV_1:
        if (!WaitFade())
            return;
        if (BrHud* hud = GetWorld().Notices())
            if (BrHudDialog* dialog = hud->GetHudDialog())
                dialog->Clear();
        SetDialogFromLoc(1, NoxUnicode("TV"), "LOC01141");
        break;
    case STEP_TV_2:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(1, NoxUnicode("TV"), "LOC01142");
        break;
    case STEP_DOZE_1:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(2, GetDoze(), "LOC01143");
        break;
    case STEP_HERO:
        if (!WaitTyping())
            return;
        // With two heroes the active one says LOC01145, alone LOC01144.
        SetDialogFromLoc(1, GetActivePlayer(), GetPassivePlayer() != nullptr ? "LOC01145" : "LOC01144");
        break;
    case STEP_DOZE_2:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(2, GetDoze(), "LOC01146");
        break;
    case STEP_WALK_OFF:
        if (!WaitTyping())
            return;
        WalkEnemiesOff(WALK);
        break;
    case STEP_FREDORE:
        if (!WaitFor(CheckIfAllEnemiesStopedMoving(SKIP_HIDDEN | SKIP_DISABLED), dt, WALK_TIME_OUT,
                     "the enemies at rest"))
            return;
        StopWalks();
        if (BrHud* hud = GetWorld().Notices())
            if (BrHudDialog* dialog = hud->GetHudDialog())
                dialog->Clear();
        SetDialogFromLoc(1, GetFRedore(), "LOC01147");
        break;
    case STEP_JINGLE:
        if (!WaitTyping())
            return;
        PlayBrSound(NoxUnicode(JINGLE));
        break;
    case STEP_END:
        // This polls the sound begun by the previous step, so if it is not playing the scene moves
        // on at once.
        if (IsBrSoundPlaying(NoxUnicode(JINGLE)))
            return;
        GrantAchievements();
        // The achievements are granted before the menu is looked up, so they do not depend on it.
        // The new screen is handed over by raw pointer and not kept here.
        if (BrMainMenu* menu = GetWorld().Menu())
            menu->ChangeScreen(new BrMainMenuStateTextScreen(menu, GetLoc("LOC20008")), 1.0f);
        break;
    default:
        return;
    }
    NextStep();
}
