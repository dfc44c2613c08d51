/*
 * Plays a boss scene: dialogue, a fight with two guards, the boss fight, and a yes-or-no question
 * to the heroes. Equal answers lead straight to the yes ending or the brawling finisher; different
 * ones make the heroes fight each other, and the answer of the one active afterwards decides.
 * Answers arrive from keys or mouse clicks, are stored per player by SetPlayerChoice, and are read
 * by Decide. The cursor, friendly fire and blocked scrolling are world switches that SwitchesOff
 * has to put back before the script is done.
 */
#include "BrScriptTrigger0603Start.h"

#include "BrAchievementBool.h"
#include "BrAction.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrLocKit.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateTextScreen.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrSheperd.h"
#include "BrSheperdNames.h"
#include "BrWorld.h"
#include "BrZEV.h"
#include "NoxApplication.h"

#include <vector>

namespace
{
constexpr unsigned int SHEPERD_PANEL = 1;
constexpr unsigned int SHEPERD_HERO_PANEL = 2;
constexpr float PANEL_SHIFT = 400.0f; // world units between the middle and each of two panels
NoxVector3D const WATCH_PLACE(-450.0f, -150.0f, 0.0f);
NoxVector3D const YES_PLACE(50.0f, -100.0f, 0.0f);
NoxVector3D const YES_PASSIVE_PLACE(-50.0f, -100.0f, 0.0f);
NoxVector3D const FACING_RIGHT(1.0f, 0.0f, 0.0f);

// The exchange after Sheperd's gesture, one line a step: speaker true for Sheperd, false for the active hero.
struct ExchangeLine
{
    bool sheperd;
    char const* key;
};
ExchangeLine const EXCHANGE[] = {{false, "LOC01123"}, {true, "LOC01124"},  {false, "LOC01125"},
                                 {true, "LOC01126"},  {false, "LOC01127"}, {true, "LOC01128"},
                                 {false, "LOC01129"}, {true, "LOC01130"}};
constexpr unsigned int EXCHANGE_SIZE = sizeof(EXCHANGE) / sizeof(EXCHANGE[0]);

// The finisher's running comment by the seconds left.
char const* CommentKey(float left)
{
    // Each bound belongs to the range below it: 25.5 seconds left gives LOC01136, exactly 25 gives
    // LOC01137.
    if (left > 32.0f)
        return "LOC01135";
    if (left > 25.0f)
        return "LOC01136";
    if (left > 18.0f)
        return "LOC01137";
    if (left > 11.0f)
        return "LOC01138";
    if (left > 6.0f)
        return "LOC01139";
    return "LOC01140";
}

void Accomplish(BrProfile* profile, BrAchievementType type)
{
    // A missing profile, a missing achievement and one of another type all end as a null cast, and
    // nothing happens.
    if (auto* achievement =
            dynamic_cast<BrAchievementBool*>(profile != nullptr ? profile->GetAchievement(type) : nullptr))
        achievement->SetAccomplished(true);
}
} // namespace

BrScriptTrigger0603Start::BrScriptTrigger0603Start() : BrBossScript(Frame{LEVEL, WATCH_PLACE, nullptr, true})
{
    ResetPlayerAnswers();
}

BrScriptTrigger0603Start::~BrScriptTrigger0603Start()
{
    // The panels were built with this script as their callbacks' data, so they must not outlive
    // it.
    for (BrAnswerPanel& panel : m_Panels)
        panel.Destroy();
}

BrSheperd* BrScriptTrigger0603Start::GetSheperd() const
{
    return GetBoss<BrSheperd>();
}

BrZEV* BrScriptTrigger0603Start::GetGuard(unsigned int index) const
{
    return index < 2 ? m_Guards[index].GetAs<BrZEV>() : nullptr;
}

// A null player marks a free entry, and -1 marks a player who has no panel.
void BrScriptTrigger0603Start::ResetPlayerAnswers()
{
    for (Answer& answer : m_Answers)
        answer = Answer{nullptr, 0};
    m_PanelOfPlayer[0] = m_PanelOfPlayer[1] = -1;
}

// Gives 1 for yes, 0 for no and -1 while there is no answer, so a plain truth test would take
// silence for yes.
int BrScriptTrigger0603Start::GetPlayerAnswer(BrPlayer const* player) const
{
    if (player == nullptr)
        return -1;
    for (Answer const& answer : m_Answers)
        if (answer.player == player)
            return answer.answer;
    return -1;
}

bool BrScriptTrigger0603Start::SetPlayerAnswer(BrPlayer* player, unsigned int answer)
{
    if (player == nullptr)
        return false;
    // The player's own entry is looked for first, so a second answer replaces the first instead of
    // using up another entry. Only then is a free one taken, and with none left the answer is
    // refused.
    Answer* entry = nullptr;
    for (Answer& candidate : m_Answers)
        if (candidate.player == player)
            entry = &candidate;
    for (Answer& candidate : m_Answers)
        if (entry == nullptr && candidate.player == nullptr)
            entry = &candidate;
    if (entry == nullptr)
        return false;
    *entry = Answer{player, static_cast<int>(answer)};
    return true;
}

void BrScriptTrigger0603Start::SetPlayerChoice(unsigned int playerIndex, int answer)
{
    if (playerIndex > 1)
        return;
    if (BrPlayer* player = GetWorld().PlayerAt(playerIndex))
        SetPlayerAnswer(player, static_cast<unsigned int>(answer));
    int const panel = m_PanelOfPlayer[playerIndex];
    // Hiding the panel also ends the reading of this player's keys, since ReadKeys passes over
    // panels that are not shown.
    if (panel >= 0)
        m_Panels[panel].Hide();
}

int BrScriptTrigger0603Start::GetPanelOfPlayer(unsigned int playerIndex) const
{
    return playerIndex < 2 ? m_PanelOfPlayer[playerIndex] : -1;
}

namespace
{
// A click answers for the panel's hero. With two heroes the one mouse is the first player's: it answers
// on his panel only, and the other hero answers with his own keys.
void Click(void* data, unsigned int panel, int answer)
{
    auto* script = static_cast<BrScriptTrigger0603Start*>(data);
    // Panels follow the active and passive roles, while answers follow the player index. If the
    // second player is active, panel 0 answers for index 1.
    BrPlayer* hero = panel == 0 ? script->GetActivePlayer() : script->GetPassivePlayer();
    if (hero == nullptr)
        return;
    unsigned int const index = hero->GetPlayerIndex();
    if (script->IsMultiPlayers() && index != 0)
        return;
    script->SetPlayerChoice(index, answer);
}
} // namespace

void BrScriptTrigger0603Start::OnPlayer1YesPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    // The second argument is the panel, the third the answer: 1 for yes, 0 for no.
    Click(data, 0, 1);
}

void BrScriptTrigger0603Start::OnPlayer1NoPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    Click(data, 0, 0);
}

void BrScriptTrigger0603Start::OnPlayer2YesPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    Click(data, 1, 1);
}

void BrScriptTrigger0603Start::OnPlayer2NoPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    Click(data, 1, 0);
}

void BrScriptTrigger0603Start::OnFirstFiring(BrPlayer*)
{
    // Cleared so that guards from an earlier set-up do not remain when fewer are found now.
    m_Guards[0] = m_Guards[1] = NoxGameAssetHandle();
    std::vector<BrEnemy*> enemies;
    GetWorld().CollectEnemies(enemies);
    BrSheperd* boss = nullptr;
    unsigned int guards = 0;
    for (BrEnemy* enemy : enemies)
    {
        // The first Sheperd found is the boss and the first two ZEVs are the guards. Every enemy
        // collected, chosen or not, has its AI switched off below.
        if (boss == nullptr && dynamic_cast<BrSheperd*>(enemy) != nullptr)
            boss = static_cast<BrSheperd*>(enemy);
        else if (guards < 2 && dynamic_cast<BrZEV*>(enemy) != nullptr)
            m_Guards[guards++] = NoxGameAssetHandle(enemy);
        enemy->SetIsAIActive(false);
    }
    HoldBoss(boss, "Sheperd", "the scene ends once its enemies are down");
    if (boss != nullptr)
    {
        // In the story, STEP_START_JINGLE ends the puppet state just before the fight.
        boss->SetIsScriptPuppet(true);
        boss->PlaySpriteAnimation(NoxUnicode(BrNames::Sheperd::ANIM_WAITING), false, false);
    }
    FaceHeroes(FACING_RIGHT, true);
    // Stays blocked until SwitchesOff, whichever ending the scene reaches.
    GetWorld().SetScrollBlocked(true);
    m_Timer = HOLD;
}

// Goes by the world's player slots, so the other hero is found whatever GetPassivePlayer returns.
BrPlayer* BrScriptTrigger0603Start::GetOtherPlayer() const
{
    BrWorld const& world = GetWorld();
    if (world.CountPlayers() < 2)
        return nullptr;
    BrPlayer* active = GetActivePlayer();
    return active == world.PlayerAt(0) ? world.PlayerAt(1) : world.PlayerAt(0);
}

bool BrScriptTrigger0603Start::GuardsDown() const
{
    // A guard that was never found or no longer exists counts as down, so the scene can't hang on
    // it.
    for (unsigned int i = 0; i < 2; ++i)
        if (BrZEV const* guard = GetGuard(i))
            if (!guard->IsKo())
                return false;
    return true;
}

bool BrScriptTrigger0603Start::DialogShowing() const
{
    BrHud* hud = GetWorld().Notices();
    BrHudDialog const* dialog = hud != nullptr ? hud->GetHudDialog() : nullptr;
    // Without a HUD or dialog nothing shows, and the steps that wait for the dialog to close go
    // straight on.
    return dialog != nullptr && dialog->IsShowing();
}

void BrScriptTrigger0603Start::ShowPanels()
{
    GetWorld().ShowGameCursor(true);
    m_CursorShown = true;
    NoxApplication* engine = GetEngine();
    NoxGameAsset* hud = engine != nullptr ? engine->GetHUDRoot() : nullptr;
    NoxFont* font = BrAnswerPanel::TextFont(GetWorld());
    BrPlayer* active = GetActivePlayer();
    BrPlayer* passive = GetPassivePlayer();
    // Built in the middle, at shift 0; AskPassive moves it to -400 and puts the second panel at
    // 400.
    m_Panels[0].Build(GetGameAssetManager(), hud, font, 0.0f, PanelTexts(active),
                      OnPlayer1YesPressedAndReleased, OnPlayer1NoPressedAndReleased, this);
    if (active != nullptr && active->GetPlayerIndex() < 2)
        m_PanelOfPlayer[active->GetPlayerIndex()] = 0;
    if (passive != nullptr)
        AskPassive(*passive);
    m_AnswerTime = 0.0f;
}

BrAnswerPanel::Texts BrScriptTrigger0603Start::PanelTexts(BrPlayer const* hero) const
{
    // Each panel names the keys of the hero it asks.
    return BrAnswerPanel::Texts{GetLoc("LOC01305"), GetLoc("LOC01501"), GetLoc("LOC01502"),
                                hero != nullptr ? BrAnswerPanel::KeysText(GetWorld(), *hero) : NoxUnicode()};
}

void BrScriptTrigger0603Start::AskPassive(BrPlayer& passive)
{
    NoxApplication* engine = GetEngine();
    m_Panels[1].Build(GetGameAssetManager(), engine != nullptr ? engine->GetHUDRoot() : nullptr,
                      BrAnswerPanel::TextFont(GetWorld()), PANEL_SHIFT, PanelTexts(&passive),
                      OnPlayer2YesPressedAndReleased, OnPlayer2NoPressedAndReleased, this);
    if (passive.GetPlayerIndex() < 2)
        m_PanelOfPlayer[passive.GetPlayerIndex()] = 1;
    // This is a relative move: a second call for the same question would leave panel 0 at -800.
    // AskHeroWhoJoined therefore calls only while the passive hero has no panel recorded.
    m_Panels[0].MoveBy(-PANEL_SHIFT);
}

void BrScriptTrigger0603Start::AskHeroWhoJoined()
{
    BrPlayer* passive = GetPassivePlayer();
    // An index of 2 or more is never recorded by AskPassive, so without this test such a hero
    // would be asked again every frame.
    if (passive == nullptr || passive->GetPlayerIndex() >= 2 ||
        m_PanelOfPlayer[passive->GetPlayerIndex()] >= 0)
        return;
    // A hero who joins while the question shows is asked too, on his own panel, and the answers get their
    // whole time again: his silence is not taken for an answer he was never asked.
    AskPassive(*passive);
    m_AnswerTime = 0.0f;
}

void BrScriptTrigger0603Start::ReadKeys(float dt)
{
    BrWorld const& world = GetWorld();
    for (unsigned int index = 0; index < 2; ++index)
    {
        int const panel = m_PanelOfPlayer[index];
        BrPlayer* hero = world.PlayerAt(index);
        if (panel < 0 || hero == nullptr || !m_Panels[panel].IsShown())
            continue;
        int const answer = m_Panels[panel].ReadKeys(*hero, dt);
        if (answer >= 0)
            SetPlayerChoice(index, answer);
    }
}

// Gives -1 while an answer is missing, else the verdict: yes and yes gives STEP_YES, no and no
// gives STEP_SIGN, and two different answers give STEP_DUEL. A hero alone decides by himself.
int BrScriptTrigger0603Start::Decide(float dt)
{
    BrPlayer* active = GetActivePlayer();
    BrPlayer* other = GetOtherPlayer();
    // Asked anew each frame, so once there is no passive hero his answer is no longer waited for.
    bool const two = GetPassivePlayer() != nullptr;
    m_AnswerTime += dt;
    if (m_AnswerTime >= ANSWER_TIME_OUT)
    {
        // Silent heroes get their No before the answers are read below, so the time-out is settled
        // in this same call.
        for (BrPlayer* hero : {active, two ? other : nullptr})
            if (hero != nullptr && GetPlayerAnswer(hero) < 0)
            {
                Log("a hero gave no answer in time; taken as No");
                SetPlayerChoice(hero->GetPlayerIndex(), 0);
            }
    }
    int const a = GetPlayerAnswer(active);
    int const b = two ? GetPlayerAnswer(other) : -1;
    if (a < 0 || (two && b < 0))
        return -1;
    if (two && a != b)
        return STEP_DUEL;
    return a == 1 ? STEP_YES : STEP_SIGN;
}

void BrScriptTrigger0603Start::EndQuestion()
{
    for (BrAnswerPanel& panel : m_Panels)
        panel.Hide();
    GetWorld().ShowGameCursor(false);
    m_CursorShown = false;
}

void BrScriptTrigger0603Start::SwitchesOff()
{
    BrWorld& world = GetWorld();
    // The old setting is put back only while the duel's change is in force; otherwise
    // m_FriendlyFireBefore may never have been filled in.
    if (m_FriendlyFireOn)
        world.SetFriendlyFire(m_FriendlyFireBefore);
    m_FriendlyFireOn = false;
    if (m_CursorShown)
        world.ShowGameCursor(false);
    m_CursorShown = false;
    world.SetScrollBlocked(false);
}

void BrScriptTrigger0603Start::StartYesEnding()
{
    // One jingle at a time: whatever plays stops for the ending's.
    GetWorld().StopEverySound();
    PlayMusic(YES_JINGLE);
    BrSheperd* sheperd = GetSheperd();
    if (sheperd != nullptr)
    {
        sheperd->SetIsScriptPuppet(true);
        sheperd->PlaySpriteAnimation(NoxUnicode(BrNames::Sheperd::ANIM_IDLE), false, false);
        sheperd->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
    }
    ClearDialog();
    BrPlayer* active = GetActivePlayer();
    if (active != nullptr)
        active->SetPosition(YES_PLACE);
    // In this ending the panels are swapped: the hero speaks on the first, and Sheperd answers on
    // the second in STEP_YES_LAST_LINE.
    SetDialogFromLoc(SHEPERD_PANEL, active, "LOC01148");
    BrPlayer* passive = GetPassiveInPlay();
    // After a duel the two answers differ, so a passive hero who said no keeps his place.
    if (passive != nullptr && GetPlayerAnswer(passive) == 1)
        passive->SetPosition(YES_PASSIVE_PLACE);
    Accomplish(GetProfile(), ACHIEVEMENT_NOT_TO_BE);
}

void BrScriptTrigger0603Start::StartNoEnding()
{
    ShowBrawlingSign();
    Accomplish(GetProfile(), ACHIEVEMENT_TO_BE);
}

void BrScriptTrigger0603Start::Comment(float dt)
{
    // Until the pause is over nothing is said. After that the line is picked by the finisher's
    // time left in m_Timer, and the next pause begins even when there is no active hero to speak.
    if (m_SpeechTimer > 0.0f)
    {
        m_SpeechTimer -= dt;
        return;
    }
    if (BrPlayer* active = GetActivePlayer())
        active->Speak(GetLoc(CommentKey(m_Timer)), SPEECH);
    m_SpeechTimer = COMMENT_EVERY;
}

void BrScriptTrigger0603Start::ShowClosingText(NoxUnicode const& text)
{
    if (BrMainMenu* menu = GetWorld().Menu())
        menu->ChangeScreen(new BrMainMenuStateTextScreen(menu, text), 1.0f);
}

void BrScriptTrigger0603Start::RunStep(float dt)
{
    BrSheperd* sheperd = GetSheperd();
    BrPlayer* active = GetActivePlayer();
    // A return stays in the step, or follows a GoToStep; a break leads to the NextStep at the
    // bottom. The order of the steps is therefore part of the script.
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!HoldThenFadeIn(dt))
            return;
        break;
    case STEP_FADE_IN:
        if (!StoryAfterFade(STEP_FIGHT))
            return;
        m_Timer = TALK_PAUSE;
        break;
    case STEP_FIRST_LINE:
        if (!WaitCountdown(m_Timer, dt))
            return;
        ClearDialog();
        SetDialogFromLoc(SHEPERD_PANEL, sheperd, "LOC01120");
        break;
    case STEP_HERO_FIRST_LINE:
        if (!Line(SHEPERD_HERO_PANEL, active, "LOC01121"))
            return;
        break;
    case STEP_GESTURE:
        if (DialogShowing())
            return;
        if (sheperd != nullptr)
            sheperd->PlaySpriteAnimation(NoxUnicode(BrNames::Sheperd::ANIM_IDLE), false, false);
        m_Timer = GESTURE;
        break;
    case STEP_SECOND_LINE:
        if (!WaitCountdown(m_Timer, dt))
            return;
        ClearDialog();
        SetDialogFromLoc(SHEPERD_PANEL, sheperd, "LOC01122");
        // Has to be set before STEP_EXCHANGE, which uses it as an index without a check.
        m_ExchangeLine = 0;
        break;
    case STEP_EXCHANGE:
    {
        ExchangeLine const& line = EXCHANGE[m_ExchangeLine];
        // The cast gives both sides of the choice a common type, since BrSheperd and BrPlayer
        // pointers do not convert to each other.
        if (!Line(line.sheperd ? SHEPERD_PANEL : SHEPERD_HERO_PANEL,
                  line.sheperd ? static_cast<BrCharacter*>(sheperd) : active, line.key))
            return;
        // One line is accepted per pass: after the eighth, the index goes from 7 to 8, which is
        // EXCHANGE_SIZE, and the step ends.
        if (++m_ExchangeLine < EXCHANGE_SIZE)
            return;
        break;
    }
    case STEP_GUARDS:
        if (DialogShowing())
            return;
        for (unsigned int i = 0; i < 2; ++i)
            if (BrZEV* guard = GetGuard(i))
                guard->SetIsAIActive(true);
        EnablePlayersControls(true);
        break;
    case STEP_GUARD_FIGHT:
        if (!GuardsDown())
        {
            // Renewed every frame, so Sheperd stays protected for as long as a guard stands.
            if (sheperd != nullptr)
                sheperd->SetInvincible(SHIELD, false);
            return;
        }
        EnablePlayersControls(false);
        if (active != nullptr)
            active->Speak(GetLoc(GetPassivePlayer() != nullptr ? "LOC01132" : "LOC01131"), SPEECH);
        m_Timer = VICTORY;
        break;
    case STEP_START_JINGLE:
        if (m_Timer > 0.0f)
        {
            // The jingle starts once, when the timer is under JINGLE_LEAD; m_StartJinglePending
            // keeps later frames from restarting it.
            if (m_StartJinglePending && m_Timer < JINGLE_LEAD)
            {
                m_StartJinglePending = false;
                GetWorld().StopEverySound();
                PlayMusic(START_JINGLE);
            }
            m_Timer -= dt;
            // The active hero can cut the wait short once the timer is under VICTORY_SKIP. The
            // timer is set to JINGLE_LEAD, so the jingle keeps its lead before the fight, and
            // clearing the flag stops it from being played a second time.
            if (m_StartJinglePending && m_Timer < VICTORY_SKIP && active != nullptr &&
                active->TestControlMap(ACTION_USE) != 0.0f)
            {
                m_StartJinglePending = false;
                GetWorld().StopEverySound();
                PlayMusic(START_JINGLE);
                m_Timer = JINGLE_LEAD;
            }
            return;
        }
        if (active != nullptr)
            active->HideBubble();
        if (sheperd != nullptr)
        {
            sheperd->SetInvincible(SHIELD_END, false);
            sheperd->SetIsScriptPuppet(false);
        }
        break;
    case STEP_FIGHT:
        StartFight(sheperd, -1, FIGHT_MUSIC, false);
        break;
    case STEP_DEFEAT:
        if (!IsBeaten(sheperd))
            return;
        break;
    case STEP_AFTER_DEFEAT:
        EnablePlayersControls(false);
        if (!AfterDefeat())
        {
            // A time-attack run ends on the card and the level selection, not in the story's last scene.
            ShowTimeAttackCard(LEVEL);
            GoToStep(STEP_TIME_ATTACK_CARD);
            return;
        }
        break;
    case STEP_QUESTION_LINE:
        if (!WaitCountdown(m_Timer, dt))
            return;
        ClearDialog();
        SetDialogFromLoc(SHEPERD_PANEL, sheperd, "LOC01133");
        break;
    case STEP_PANELS:
        if (DialogShowing())
            return;
        ShowPanels();
        break;
    case STEP_DECISION:
    {
        // The order matters: a hero who joins restarts the answer time before Decide adds to it,
        // and keys read now count in this frame's decision.
        AskHeroWhoJoined();
        ReadKeys(dt);
        int const next = Decide(dt);
        if (next < 0)
            return;
        EndQuestion();
        if (next == STEP_DUEL)
        {
            if (sheperd != nullptr)
            {
                sheperd->SetIsScriptPuppet(true);
                sheperd->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
                sheperd->PlaySpriteAnimation(NoxUnicode(BrNames::Sheperd::ANIM_IDLE), false, false);
            }
            ClearDialog();
            SetDialogFromLoc(SHEPERD_PANEL, sheperd, "LOC01134");
        }
        else if (next == STEP_YES)
            StartYesEnding();
        else
            StartNoEnding();
        // STEP_YES and STEP_SIGN are Decide's verdicts and have no case of that name here, so they
        // are turned into the steps that carry on the endings.
        GoToStep(next == STEP_SIGN ? STEP_BRAWLING : next == STEP_YES ? STEP_YES_LAST_LINE : STEP_DUEL);
        return;
    }
    case STEP_DUEL:
        if (DialogShowing())
            return;
        EnablePlayersControls(true);
        // Read before it is overwritten, so that the old setting can be restored after the duel.
        m_FriendlyFireBefore = GetWorld().IsFriendlyFire();
        GetWorld().SetFriendlyFire(true);
        m_FriendlyFireOn = true;
        break;
    case STEP_DUEL_FIGHT:
        // The duel lasts while the active hero is not knocked out and the passive one is in play;
        // Sheperd's shield is renewed meanwhile.
        if (active != nullptr && !active->IsKo() && GetPassiveInPlay() != nullptr)
        {
            if (sheperd != nullptr)
                sheperd->SetInvincible(SHIELD, false);
            return;
        }
        break;
    case STEP_SURVIVOR:
        EnablePlayersControls(false);
        GetWorld().SetFriendlyFire(m_FriendlyFireBefore);
        m_FriendlyFireOn = false;
        // Only a clear No leads to the brawling; an active hero without an answer, -1, takes the
        // yes ending.
        if (GetPlayerAnswer(active) == 0)
        {
            StartNoEnding();
            GoToStep(STEP_BRAWLING);
        }
        else
        {
            StartYesEnding();
            GoToStep(STEP_YES_LAST_LINE);
        }
        return;
    case STEP_YES_LAST_LINE:
        if (!Line(SHEPERD_HERO_PANEL, sheperd, "LOC01149"))
            return;
        break;
    case STEP_WALK_OFF:
        if (!WaitTyping())
            return;
        WalkEnemiesOff(WALK);
        break;
    case STEP_WALKED:
        // Hidden and disabled enemies are not waited for, and WALK_TIME_OUT limits the wait for
        // the rest.
        if (!WaitFor(CheckIfAllEnemiesStopedMoving(SKIP_HIDDEN | SKIP_DISABLED), dt, WALK_TIME_OUT,
                     "the enemies at rest"))
            return;
        StopWalks();
        m_Timer = CLOSING;
        break;
    case STEP_CLOSING_TEXT:
        if (!WaitCountdown(m_Timer, dt))
            return;
        // The game ends here: nothing the script switched on stays on for the next one.
        SwitchesOff();
        ResetHeroes(true);
        ShowClosingText(GetLoc("LOC20007"));
        GoToStep(STEP_DONE);
        return;
    case STEP_BRAWLING:
        if (!WaitCountdown(m_Timer, dt))
            return;
        StartBrawling(active, sheperd, WATCH_PLACE, BRAWLING);
        m_SpeechTimer = FIRST_COMMENT;
        break;
    case STEP_FINISHER:
        if (m_Timer > 0.0f)
        {
            // Counted before Comment, which picks its line from the new value.
            m_Timer -= dt;
            Comment(dt);
            return;
        }
        if (active != nullptr)
            active->HideBubble();
        ScoreBonus();
        ShowStoryRecap(LEVEL);
        break;
    case STEP_RECAP:
        if (!CountRecap(dt, active))
            return;
        break;
    case STEP_FADE_OUT:
        if (!FadeOutAfterLines())
            return;
        break;
    case STEP_HAND_OVER:
        if (!WaitFade())
            return;
        SwitchesOff();
        HandOver(true);
        GoToStep(STEP_DONE);
        return;
    case STEP_TIME_ATTACK_CARD:
        if (!WaitTimeAttackCard(dt))
            return;
        SwitchesOff();
        GetWorld().ShowLevelSelection();
        GoToStep(STEP_DONE);
        return;
    default:
        return;
    }
    NextStep();
}
