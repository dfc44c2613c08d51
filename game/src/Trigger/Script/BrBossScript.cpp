/*
 * Holds the steps that boss scripts share: introduction, fight, finisher, recap and the passage to
 * the next scene. The methods that wait are polled, frame after frame, and return true when the
 * script may go on. BeginFinisherOnDefeat or BeginFinisherAtBonus picks the first finisher step,
 * and RunFinisher then moves through sign, brawling, bonus and recap, or ends on a card in time
 * attack. The finisher and the recap share m_Timer, so just one of them may be waiting on it at a
 * time. Place, level and epilogue pose come from m_Frame.
 */
#include "BrBossScript.h"

#include "BrAchievementBool.h"
#include "BrAchievementType.h"
#include "BrAction.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStatePlayerBrawling.h"
#include "BrEnemy.h"
#include "BrGameAssetDesc.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxTStateMachine.h"
#include "NoxTimer.h"

#include <string>
#include <vector>

namespace
{
NoxVector3D const SIGN_PLACE(0.0f, 0.0f, 2.0f);

void RequestIdle(BrCharacter* hero)
{
    hero->GetStateMachine()->ChangeState(new BrCharacterStateIdle(hero, 0));
}

void Stop(BrPlayer* hero)
{
    hero->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    hero->SetEnableControls(false);
}
} // namespace

BrBossScript::BrBossScript() = default;

BrBossScript::BrBossScript(Frame const& frame) : m_Frame(frame) {}

BrBossScript::~BrBossScript() = default;

BrGameAsset* BrBossScript::GetSign() const
{
    return m_Sign.GetAs<BrGameAsset>();
}

int BrBossScript::CountedScore(int score, float timer)
{
    // The timer runs down from RECAP while the score counts up. If RECAP were 10 and RECAP_COUNT
    // 5, a score of 1000 would show as 1000 * 2 / 5 = 400 at timer 8. From 5 down the score is
    // returned as it is, without rounding or overshoot.
    if (timer <= RECAP - RECAP_COUNT)
        return score;
    return static_cast<int>(static_cast<float>(score) * (RECAP - timer) / RECAP_COUNT);
}

bool BrBossScript::IsBeaten(BrCharacter const* boss)
{
    // A boss who no longer exists counts as beaten, so a script cannot hang on him.
    return boss == nullptr || boss->GetCurrentHitPoints() <= 0;
}

BrPlayer* BrBossScript::GetPassiveInPlay() const
{
    BrPlayer* passive = GetPassivePlayer();
    return passive != nullptr && !passive->IsKo() ? passive : nullptr;
}

void BrBossScript::ClearDialog()
{
    if (BrHud* hud = GetWorld().Notices())
        if (BrHudDialog* dialog = hud->GetHudDialog())
            dialog->Clear();
}

bool BrBossScript::LineOf(unsigned int panel, char const* portrait, char const* key)
{
    // Returns false until WaitTyping allows the next text, so the caller repeats the call; the
    // line is set on the call that returns true.
    if (!WaitTyping())
        return false;
    SetDialogFromLoc(panel, NoxUnicode(portrait), key);
    return true;
}

void BrBossScript::BeginIntroduction(bool blockScroll, bool music)
{
    ClearDialog();
    // A passive player who is knocked out is left as he is.
    for (BrPlayer* hero : {GetActivePlayer(), GetPassiveInPlay()})
        if (hero != nullptr)
            Stop(hero);
    if (blockScroll)
        GetWorld().SetScrollBlocked(true);
    if (music)
        PlayMusic(BREAK_MUSIC);
}

bool BrBossScript::Line(unsigned int panel, BrCharacter* speaker, char const* key)
{
    if (!WaitTyping())
        return false;
    SetDialogFromLoc(panel, speaker, key);
    return true;
}

void BrBossScript::StartFight(BrEnemy* boss, int aiMode, char const* music, bool blockScroll)
{
    EnablePlayersControls(true);
    if (boss != nullptr)
    {
        // A negative mode keeps the one the boss already has. The mode is set before the AI wakes,
        // so he starts in it.
        if (aiMode >= 0)
            boss->SetAIMode(aiMode);
        boss->SetIsAIActive(true);
    }
    // Must come before PlayMusic, or the fight's music would be stopped as well. A null music
    // leaves the fight without any.
    GetWorld().StopEverySound();
    if (music != nullptr)
        PlayMusic(music);
    // False leaves the scrolling as it is; it does not unblock it.
    if (blockScroll)
        GetWorld().SetScrollBlocked(true);
}

bool BrBossScript::AfterDefeat()
{
    // The run's time left is what it was when the boss fell, in every boss script.
    StopTimeAttack();
    // Time attack has no pause and no brawling: false sends BeginFinisherOnDefeat straight to the
    // bonus.
    if (IsTimeAttack())
        return false;
    m_Timer = DEFEAT_PAUSE;
    return true;
}

void BrBossScript::ShowBrawlingSign()
{
    BrPlayer* active = GetActivePlayer();
    if (active != nullptr)
        active->HideBubble();
    // Created once; a later call finds the sign through its handle and makes no second one.
    if (GetSign() == nullptr)
        if (NoxGameAssetManager* manager = GetGameAssetManager())
        {
            BrGameAssetDesc desc;
            desc.m_Mouse = false;
            desc.m_Type = "BrawlingTime1";
            desc.m_StartAnimation = BrNames::Hud::ANIM_BRAWLING_SIGN;
            desc.m_Position = SIGN_PLACE;
            desc.m_HScrollingSpeedCoef = 0.0f;
            desc.m_VScrollingSpeedCoef = 0.0f;
            BrGameAsset* sign = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
            GetWorld().AddObject(sign);
            m_Sign = NoxGameAssetHandle(sign);
        }
    m_Timer = SIGN;
    for (BrPlayer* hero : {active, GetPassiveInPlay()})
        if (hero != nullptr)
        {
            RequestIdle(hero);
            Stop(hero);
        }
    // One jingle at a time: the fight's music ends under the sign.
    GetWorld().StopEverySound();
    PlayMusic(BRAWLING_JINGLE);
}

void BrBossScript::StartBrawling(BrPlayer* finisher, BrEnemy* boss, NoxVector3D const& passivePlace,
                                 float seconds)
{
    if (BrGameAsset* sign = GetSign())
        sign->SetRender(false, true);
    // Without a finisher or a boss nobody enters the brawling state, but the timer and the clock
    // below run all the same, so the finisher still comes to its end.
    if (finisher != nullptr && boss != nullptr)
        finisher->GetStateMachine()->ChangeState(new BrCharacterStatePlayerBrawling(finisher, boss));
    // With a null finisher both heroes are moved to passivePlace.
    for (BrPlayer* hero : {GetActivePlayer(), GetPassiveInPlay()})
        if (hero != nullptr && hero != finisher)
        {
            hero->SetPosition(passivePlace);
            hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
        }
    // The script waits on m_Timer while the profile's timer runs beside it; both get the same
    // seconds, or the phase and its countdown would end apart.
    m_Timer = seconds;
    GetWorld().StopEverySound();
    BrProfile* profile = GetProfile();
    if (profile != nullptr)
    {
        profile->SetIsBrawling(true);
        if (NoxTimer* timer = profile->GetTimer())
        {
            // The countdown starts from its full length whatever the clock held before.
            timer->Reset();
            timer->SetTimeLimit(seconds);
            timer->Start();
        }
    }
    ShowClock(true);
    if (BrHud* hud = GetWorld().Notices())
        hud->SetTime(seconds);
}

void BrBossScript::ScoreBonus()
{
    for (BrPlayer* hero : {GetActivePlayer(), GetPassiveInPlay()})
        if (hero != nullptr)
            hero->AddLifeToScore();
    GetWorld().StopEverySound();
    ShowClock(false);
    BrProfile* profile = GetProfile();
    // The flag is set by StartBrawling. When the bonus is reached without brawling, the profile's
    // timer is left alone.
    if (profile != nullptr && profile->IsBrawling())
    {
        if (NoxTimer* timer = profile->GetTimer())
            timer->Stop();
        profile->SetIsBrawling(false);
    }
}

void BrBossScript::ShowStoryRecap(unsigned int level)
{
    NoxUnicode description = GetLoc(SCORE_KEY);
    // Stands in until CountRecap rewrites the description with the counted score.
    description += NoxUnicode("0");
    m_Recap.CreateGameAssets(GetGameAssetManager(), BrHudLevelTitle::RECAP_BOX,
                             GetLoc(TITLE_MAXIMUM, RECAP_TITLE_KEY, level), description, "CONTINUER",
                             nullptr);
    if (BrPlayer* active = GetActivePlayer())
        RequestIdle(active);
    m_Timer = RECAP;
}

bool BrBossScript::CountRecap(float dt, BrPlayer const* hero)
{
    // Tested before dt is taken off, so the frame on which the timer runs out still shows the full
    // score and the box closes on the next call.
    if (m_Timer <= 0.0f)
    {
        m_Recap.Show(false);
        return true;
    }
    m_Timer -= dt;
    BrPlayer const* active = GetActivePlayer();
    bool const confirm = active != nullptr && active->TestControlMap(ACTION_USE) != 0.0f;
    // The point where the counting ends, which is the middle only if RECAP_COUNT is half of RECAP.
    float const half = RECAP - RECAP_COUNT;
    if (m_Timer > half)
    {
        // The first confirm jumps to the end of the count, the second closes the box. SKIP_GRACE
        // keeps one press from doing both: with RECAP 10, RECAP_COUNT 5 and a grace of 0.5, a
        // confirm at 8 jumps to 5, and the next one counts below 4.5.
        if (confirm && m_Timer < RECAP - SKIP_GRACE)
            m_Timer = half;
    }
    else if (confirm && m_Timer < half - SKIP_GRACE)
        m_Timer = 0.0f;
    int const score = hero != nullptr ? hero->GetScore() : 0;
    NoxUnicode description = GetLoc(SCORE_KEY);
    description += NoxUnicode(std::to_string(CountedScore(score, m_Timer)).c_str());
    m_Recap.SetDesc(description);
    return false;
}

void BrBossScript::ShowTimeAttackCard(unsigned int level)
{
    NoxUnicode description = GetLoc(TIME_LEFT_KEY);
    BrHud* hud = GetWorld().Notices();
    // ScoreBonus has already hidden the clock, but the label keeps its text and the time left is
    // read from it.
    if (NoxLabel* clock = hud != nullptr ? hud->GetTimeLabel() : nullptr)
        description += clock->GetText();
    m_Recap.CreateGameAssets(GetGameAssetManager(), BrHudLevelTitle::RECAP_BOX,
                             GetLoc(TITLE_MAXIMUM, RECAP_TITLE_KEY, level), description, "CONTINUER",
                             nullptr);
    BrProfile* profile = GetProfile();
    // The cast gives null without a profile or for another kind of achievement, and the step is
    // then skipped.
    if (auto* first = dynamic_cast<BrAchievementBool*>(
            profile != nullptr ? profile->GetAchievement(ACHIEVEMENT_FIRST_TIME_ATTACK) : nullptr))
        if (!first->IsAccomplished())
            first->SetAccomplished(true);
    FinishTimeAttack();
    m_Timer = RECAP;
    ResetHeroes(false);
}

bool BrBossScript::ScoreBonusAndRecap(unsigned int level)
{
    // Must come first: it adds the heroes' remaining life to the score that the recap counts up.
    ScoreBonus();
    if (IsTimeAttack())
    {
        ShowTimeAttackCard(level);
        return false;
    }
    ShowStoryRecap(level);
    return true;
}

void BrBossScript::ResetHeroes(bool everyPlayerIdle)
{
    BrWorld& world = GetWorld();
    std::vector<BrPlayer*> idle;
    if (everyPlayerIdle)
        for (unsigned int i = 0; i < world.CountPlayers(); ++i)
            idle.push_back(world.PlayerAt(i));
    else
        idle = {GetActivePlayer(), GetPassiveInPlay()};
    for (BrPlayer* hero : idle)
        if (hero != nullptr)
        {
            hero->SetIsScriptPuppet(false);
            RequestIdle(hero);
        }
    // Whoever was made idle above, all the world's players lose their controls and weapon and get
    // their full hit points back.
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        if (BrPlayer* hero = world.PlayerAt(i))
        {
            hero->SetEnableControls(false);
            hero->SetCurrentHitPoints(hero->GetInitialHitPoints());
            TakeWeapon(hero);
        }
    world.SetScrollBlocked(false);
}

void BrBossScript::HandOver(bool everyPlayerIdle)
{
    GetWorld().StopEverySound();
    ResetHeroes(everyPlayerIdle);
    GetWorld().LoadNextScene();
}

void BrBossScript::ShowClock(bool show)
{
    BrHud* hud = GetWorld().Notices();
    if (NoxLabel* clock = hud != nullptr ? hud->GetTimeLabel() : nullptr)
        clock->SetRender(show, true);
}

bool BrBossScript::BeginFinisherOnDefeat(BrCharacter const* boss)
{
    if (!IsBeaten(boss))
        return false;
    m_FinisherStep = AfterDefeat() ? FinisherStep::SIGN : FinisherStep::BONUS;
    return true;
}

void BrBossScript::BeginFinisherAtBonus()
{
    StopTimeAttack();
    // Leaves the BONUS step no countdown to sit out.
    m_Timer = 0.0f;
    m_FinisherStep = FinisherStep::BONUS;
}

// Takes at most one step per call. It returns true once, when the story's recap closes; in time
// attack it never does, since that path ends in the level selection.
bool BrBossScript::RunFinisher(float dt, BrEnemy* boss, NoxVector3D const& passivePlace, unsigned int level)
{
    BrPlayer* active = GetActivePlayer();
    switch (m_FinisherStep)
    {
    case FinisherStep::SIGN:
        if (!WaitSkippable(m_Timer, dt, FINISHER_SIGN_WAIT))
            return false;
        ShowBrawlingSign();
        m_FinisherStep = FinisherStep::BRAWLING;
        return false;
    // A step sits out the timer that the step before it started: here the time the sign shows, and
    // in BONUS the seconds of the brawling itself.
    case FinisherStep::BRAWLING:
        if (!WaitCountdown(m_Timer, dt))
            return false;
        StartBrawling(active, boss, passivePlace, FINISHER_BRAWLING);
        m_FinisherStep = FinisherStep::BONUS;
        return false;
    case FinisherStep::BONUS:
        if (!WaitCountdown(m_Timer, dt))
            return false;
        m_FinisherStep = ScoreBonusAndRecap(level) ? FinisherStep::RECAP : FinisherStep::TIME_ATTACK_CARD;
        return false;
    case FinisherStep::RECAP:
        if (!CountRecap(dt, active))
            return false;
        // Set before returning, so later calls give false; the caller has to act on the one true.
        m_FinisherStep = FinisherStep::OVER;
        return true;
    case FinisherStep::TIME_ATTACK_CARD:
        if (!WaitTimeAttackCard(dt))
            return false;
        GetWorld().ShowLevelSelection();
        m_FinisherStep = FinisherStep::OVER;
        return false;
    case FinisherStep::OVER:
        break;
    }
    return false;
}

bool BrBossScript::BeginEpilogue(BrCharacter* boss, char const* pose)
{
    // Without a boss there is nobody to pose, and FinisherThenEpilogue goes to the fade-out
    // instead.
    if (boss == nullptr)
        return false;
    boss->SetIsScriptPuppet(true);
    boss->PlaySpriteAnimation(NoxUnicode(pose), false, false);
    ClearDialog();
    return true;
}

void BrBossScript::HoldBoss(BrEnemy* boss, char const* name, char const* without)
{
    // A null boss leaves the handle empty, which is what WithoutBoss looks for later.
    m_Boss = NoxGameAssetHandle(boss);
    if (boss != nullptr)
        boss->SetIsAIActive(false);
    else
        Log((std::string("no ") + name + " among the world's objects; " + without).c_str());
}

void BrBossScript::FaceHeroes(NoxVector3D const& direction, bool controlsOff)
{
    // Takes the passive player even when he is knocked out, unlike BeginIntroduction.
    for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr)
        {
            hero->SetDirection(direction);
            if (controlsOff)
                hero->SetEnableControls(false);
        }
}

bool BrBossScript::WithoutBoss(int after, int defeat)
{
    // Applies strictly between the two steps: with after 3 and defeat 8, on steps 4 to 7. There it
    // returns true even while enemies still stand, so the caller can leave out the boss's own
    // part.
    if (m_Boss.Get() != nullptr || GetStep() <= after || GetStep() >= defeat)
        return false;
    // A scene without its boss still ends once its enemies are down.
    if (CheckIfAllEnemiesAreKO(SKIP_HIDDEN | SKIP_DISABLED))
        GoToStep(defeat);
    return true;
}

bool BrBossScript::BeatenBeforeHisFight(int after, int defeat)
{
    BrEnemy* boss = GetBoss<BrEnemy>();
    // A missing boss is tested apart because IsBeaten would call him beaten; that case belongs to
    // WithoutBoss.
    if (boss == nullptr || GetStep() <= after || GetStep() >= defeat || !IsBeaten(boss))
        return false;
    // Undoes what an introduction may have left on, since the script jumps over the steps that
    // would have ended it.
    StopSteering(boss);
    boss->SetIsScriptPuppet(false);
    ClearDialog();
    EnablePlayersControls(true);
    GoToStep(defeat);
    return true;
}

bool BrBossScript::WaitBossAt(BrCharacter const* boss, bool there, float away, float dt, float timeOut,
                              char const* what)
{
    if (there)
        return true;
    // The first frame of a step starts a new record. After that the boss must gain more than
    // PLACE_GAIN on his nearest distance: with a gain of 0.5 and a record of 10, 9.8 changes
    // nothing and 9.4 restarts the stall time. Small advances add up, as the record stays at 10
    // until then.
    if (GetStepTime() == 0.0f || away < m_PlaceNearest - PLACE_GAIN)
    {
        m_PlaceNearest = away;
        m_PlaceStalled = 0.0f;
    }
    else if (boss != nullptr && boss->IsOnScreen())
        m_PlaceStalled += dt;
    // Time out of view does not count as stalling, so a boss who is off screen is given up only
    // through timeOut.
    if (m_PlaceStalled < PLACE_STALL)
        return WaitFor(false, dt, timeOut, what);
    Log((std::string("gave up waiting for ") + what + ": in view, he came no nearer; going on").c_str());
    return true;
}

bool BrBossScript::FadeWhen(bool ready, void (BrBossScript::*fade)())
{
    if (!ready)
        return false;
    (this->*fade)();
    return true;
}

bool BrBossScript::StoryAfterFade(int timeAttackStep)
{
    if (!WaitFade())
        return false;
    if (!IsTimeAttack())
        return true;
    // Time attack leaves the story here. False tells the caller not to move on by itself, as the
    // step has already been changed.
    StartTimeAttack();
    GoToStep(timeAttackStep);
    return false;
}

bool BrBossScript::FinisherThenEpilogue(float dt, int fadeOutStep)
{
    BrEnemy* boss = GetBoss<BrEnemy>();
    if (!RunFinisher(dt, boss, m_Frame.passivePlace, m_Frame.level))
        return false;
    // No pose or no boss means no epilogue: the script jumps to the fade-out and returns false.
    // True means that the pose has begun.
    if (m_Frame.epiloguePose == nullptr || !BeginEpilogue(boss, m_Frame.epiloguePose))
    {
        GoToStep(fadeOutStep);
        return false;
    }
    return true;
}

bool BrBossScript::HandOverAfterFade(int doneStep)
{
    if (!WaitFade())
        return false;
    HandOver(m_Frame.everyPlayerIdle);
    // Leaves the waiting step, so the next frame does not hand over and load a scene again.
    GoToStep(doneStep);
    return true;
}
