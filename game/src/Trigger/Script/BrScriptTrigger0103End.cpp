/*
 * Runs the boss scene with Junior, from his first sighting through the fight to an epilogue and
 * the hand-over, as one step machine polled by RunStep. A step whose wait is pending returns; one
 * that is done leaves the switch and reaches NextStep, while GoToStep followed by a return jumps
 * elsewhere. The fight loops from STEP_WAVE to STEP_HELP with the same escorts, made once and
 * revived for each wave, until Junior is beaten. Characters are held as handles and looked up
 * again on each call. The steps share m_Timer, so a step that starts a wait sets it for the next
 * one to count down.
 */
#include "BrScriptTrigger0103End.h"

#include "BrAIStateJuniorEvade.h"
#include "BrAIStateJuniorHelp.h"
#include "BrAIStateJuniorPanic.h"
#include "BrAgent.h"
#include "BrAgentDesc.h"
#include "BrAgentNames.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateKO.h"
#include "BrEnemyDesc.h"
#include "BrFratBoy.h"
#include "BrFratBoyDesc.h"
#include "BrIvy.h"
#include "BrJunior.h"
#include "BrJuniorNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrScriptActors.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxTStateMachine.h"

namespace
{
constexpr unsigned int BOSS_JUNIOR_PANEL = 1;
constexpr unsigned int HERO_PANEL = 2;
constexpr unsigned int BOSS_LEVEL_NUMBER = 1;
constexpr unsigned int FRAT_BOYS = 3;
constexpr float ESCORT_SCALE = 0.75f;
constexpr float JUNIOR_COMEBACK = 1739.0f; // how far right of his sighting place he waits after his run
constexpr float JUNIOR_Y = -70.0f;
// Clamp compares this directly with positions, so x counts from the middle of the screen.
constexpr float HALF_SCREEN = 640.0f;
constexpr float INVINCIBLE_WALK = 10000.0f; // seconds: the walkers are untouchable until they are in
constexpr char const* FIGHT_MUSIC = "Niveau1_Boss.wav";

// Far outside the play area: escorts and Agents are created here, disabled, and stay until a step
// places them.
NoxVector3D const ESCORT_PARKING(120000.0f, -200000.0f, 0.0f);
NoxVector3D const RUN_AWAY_TARGET(10000.0f, 0.0f, 0.0f);
NoxVector3D const PASSIVE_PLACE(-350.0f, -150.0f, 0.0f);
constexpr char const* AGENT_PORTRAIT = "AgentSecu";
// Both starts lie beyond the right edge of the screen (2000 against 640), and each Agent keeps his
// y on the way to his mark.
NoxVector3D const AGENT_STARTS[BrScriptTrigger0103End::AGENTS] = {NoxVector3D(2000.0f, -100.0f, 0.0f),
                                                                  NoxVector3D(2000.0f, -150.0f, 0.0f)};
NoxVector3D const AGENT_MARKS[BrScriptTrigger0103End::AGENTS] = {NoxVector3D(350.0f, -100.0f, 0.0f),
                                                                 NoxVector3D(450.0f, -150.0f, 0.0f)};
NoxVector3D const JUNIOR_ESCAPE(100000.0f, 0.0f, 0.0f);
NoxVector3D const BESIDE_HERO(120.0f, 0.0f, 0.0f);
// With one hero both Agents come to him, so the second stands 100 lower in y: for a hero at (0, 0)
// they go to (120, 0) and (120, -100).
NoxVector3D const BESIDE_LONE_HERO(120.0f, -100.0f, 0.0f);

// Where each escort walks in from and to, in the order they are sent: two on Junior's side, three on the
// other; the x values are for Junior on the right (side +1).
struct WaveEntry
{
    unsigned int escort;
    float startX;
    NoxVector3D target;
};
// The first number is an index into m_Escort, where CreateEscort puts FratBoys at 0 to 2 and Ivys
// after them, so both sides get a mix. Name each escort once: one left out would stay parked with
// its hit points and keep CountEscortDown from reaching the full count.
WaveEntry const WAVE[BrScriptTrigger0103End::ESCORT_SIZE] = {
    {4, 1000.0f, NoxVector3D(500.0f, -200.0f, 0.0f)},   {1, 1000.0f, NoxVector3D(500.0f, 100.0f, 0.0f)},
    {0, -1000.0f, NoxVector3D(-500.0f, -200.0f, 0.0f)}, {3, -1000.0f, NoxVector3D(-500.0f, 0.0f, 0.0f)},
    {2, -1000.0f, NoxVector3D(-500.0f, 100.0f, 0.0f)},
};

// Passed to RequestJunior as an int; there a value other than the first two means evade.
enum JuniorState
{
    JUNIOR_PANIC,
    JUNIOR_HELP,
    JUNIOR_EVADE
};

// A template because FratBoys and Ivys need different classes and descriptions. The result is
// disabled at the parking place; the caller still has to turn its AI off, add it to the world and
// keep a handle.
template <class T, class TDesc> BrEnemy* ParkEscort(NoxGameAssetManager* manager, char const* type)
{
    TDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = type;
    desc.m_Position = ESCORT_PARKING;
    desc.m_Scale = NoxVector3D(ESCORT_SCALE, ESCORT_SCALE, ESCORT_SCALE);
    BrScriptActors::GoWithTheStreet(desc);
    desc.m_Enabled = false;
    return manager->CreateGameAsset<T, TDesc>(&desc);
}
} // namespace

BrScriptTrigger0103End::BrScriptTrigger0103End() = default;

BrScriptTrigger0103End::~BrScriptTrigger0103End() = default;

BrJunior* BrScriptTrigger0103End::GetJunior() const
{
    return m_Junior.GetAs<BrJunior>();
}

// An index out of range gives null instead of reading past the array, and callers treat null as an
// escort that is not there.
BrEnemy* BrScriptTrigger0103End::GetEscort(unsigned int index) const
{
    return index < ESCORT_SIZE ? m_Escort[index].GetAs<BrEnemy>() : nullptr;
}

BrEnemy* BrScriptTrigger0103End::GetAgent(unsigned int index) const
{
    return index < AGENTS ? m_Agents[index].GetAs<BrEnemy>() : nullptr;
}

// Makes the Agents at the start of the scene though they act only in the epilogue; until
// STEP_AGENTS_CALLED they are parked, disabled, not rendered and without AI.
void BrScriptTrigger0103End::CreateAgents()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    for (unsigned int i = 0; i < AGENTS; ++i)
    {
        // A filled slot is kept, so a second call adds no duplicates.
        if (GetAgent(i) != nullptr)
            continue;
        BrAgentDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = "AgentSecu";
        desc.m_Position = ESCORT_PARKING;
        BrScriptActors::GoWithTheStreet(desc);
        desc.m_Enabled = false;
        desc.m_Render = false;
        BrAgent* agent = manager->CreateGameAsset<BrAgent, BrAgentDesc>(&desc);
        agent->SetIsAIActive(false);
        GetWorld().AddObject(agent);
        m_Agents[i] = NoxGameAssetHandle(agent);
    }
}

// At rest means no faster than the Agent's own minimum speed, not exactly zero. A missing Agent
// counts as stopped, so the epilogue doesn't wait for someone who cannot arrive.
bool BrScriptTrigger0103End::AgentsStopped() const
{
    for (unsigned int i = 0; i < AGENTS; ++i)
        if (BrEnemy const* agent = GetAgent(i))
            if (agent->GetVelocity().Length() > agent->GetMinSpeed())
                return false;
    return true;
}

void BrScriptTrigger0103End::ShowHeroesDown()
{
    for (BrPlayer* hero : {GetActivePlayer(), GetPassiveInPlay()})
        if (hero != nullptr)
        {
            hero->SetIsScriptPuppet(true);
            // The hero's type is the prefix of the animation's name, so each hero plays his own.
            hero->PlaySpriteAnimation(hero->GetType() + NoxUnicode(BrNames::ANIM_KO), true, false);
        }
}

// Looks Junior up rather than creating him. The handle is stored even when nothing was found, and
// RunStep then takes its branch for a scene without a boss.
void BrScriptTrigger0103End::OnFirstFiring(BrPlayer*)
{
    GetWorld().StopEverySound();
    BrJunior* junior = GetWorld().FindFirst<BrJunior>();
    m_Junior = NoxGameAssetHandle(junior);
    if (junior == nullptr)
        Log("no Junior among the world's objects; the level ends once its enemies are down");
}

// Runs once per scene, before the sighting, so a wave only has to revive and place what exists.
// The index decides the class, and WAVE relies on that order.
void BrScriptTrigger0103End::CreateEscort()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    for (unsigned int i = 0; i < ESCORT_SIZE; ++i)
    {
        if (GetEscort(i) != nullptr)
            continue;
        BrEnemy* escort = i < FRAT_BOYS ? ParkEscort<BrFratBoy, BrFratBoyDesc>(manager, "FratBoy")
                                        : ParkEscort<BrIvy, BrEnemyDesc>(manager, "Ivy");
        escort->SetIsAIActive(false);
        GetWorld().AddObject(escort);
        m_Escort[i] = NoxGameAssetHandle(escort);
    }
}

// Junior must exist, as his position picks the side; RunStep's check at its top ensures it.
void BrScriptTrigger0103End::SendWave()
{
    BrJunior* junior = GetJunior();
    // Mirrors WAVE when Junior is on the left. With him at x = -200 side is -1: escort 4 starts at
    // -1000 and walks to -500, escort 0 starts at 1000 and walks to 500. An x of exactly 0 counts
    // as left.
    float const side = junior->GetPosition().GetX() > 0.0f ? 1.0f : -1.0f;
    for (WaveEntry const& entry : WAVE)
    {
        BrEnemy* escort = GetEscort(entry.escort);
        if (escort == nullptr)
            continue;
        // A beaten escort comes back whole: lives, hit points, shown and able to act.
        escort->Reset();
        escort->SetRender(true, true);
        escort->SetEnabled(true, true);
        // The AI stays off and the target empty during the walk in, so the escort follows the
        // script until LetEscortFight.
        escort->SetIsAIActive(false);
        escort->SetAITarget(nullptr, true);
        // Replaces whatever state the last wave left the escort in, such as a knock-out, before it
        // is asked to walk.
        escort->GetStateMachine()->ChangeState(new BrCharacterStateIdle(escort, 0));
        if (NoxSpriteAnimationPlayer* player = escort->GetSpriteAnimationPlayer())
            player->SetIsPlaying(true);
        escort->SetInvincible(INVINCIBLE_WALK, true);
        // The walkers share one starting y and spread out on the way to their own targets.
        escort->SetPosition(NoxVector3D(entry.startX * side, -200.0f, 0.0f));
        NoxVector3D const target(entry.target.GetX() * side, entry.target.GetY(), entry.target.GetZ());
        Walk(escort, target);
    }
    junior->SetIsAIActive(true);
}

// One walker still outside keeps this false; a missing escort is passed over, so it cannot hold
// the wave up.
bool BrScriptTrigger0103End::EscortOnScreen() const
{
    for (unsigned int i = 0; i < ESCORT_SIZE; ++i)
        if (BrEnemy const* escort = GetEscort(i))
            if (!escort->IsOnScreen())
                return false;
    return true;
}

// The counterpart of SendWave: the scripted walk is stopped before the AI wakes, so the two don't
// steer the same escort, and the long invincibility is cut to zero.
void BrScriptTrigger0103End::LetEscortFight()
{
    for (unsigned int i = 0; i < ESCORT_SIZE; ++i)
        if (BrEnemy* escort = GetEscort(i))
        {
            StopSteering(escort);
            escort->SetIsAIActive(true);
            escort->SetInvincible(0.0f, false);
        }
}

int BrScriptTrigger0103End::CountEscortDown() const
{
    int down = 0;
    for (unsigned int i = 0; i < ESCORT_SIZE; ++i)
    {
        BrEnemy const* escort = GetEscort(i);
        // The condition groups as (missing or beaten) ? 1 : 0. A missing escort, one at 0 hit
        // points and one at 12 add up to 2, so an escort that was never made doesn't keep the wave
        // open.
        down += escort == nullptr || escort->GetCurrentHitPoints() <= 0 ? 1 : 0;
    }
    return down;
}

// Keeps the whole width of a fighter on the screen, not just his centre: at a width of 100, x is
// held between -590 and 590. The y is left alone, and null is accepted, so callers can pass an
// empty escort slot.
void BrScriptTrigger0103End::Clamp(BrEnemy* enemy) const
{
    if (enemy == nullptr)
        return;
    NoxVector3D position = enemy->GetPosition();
    float const half = enemy->GetWidth() / 2.0f;
    if (position.GetX() > HALF_SCREEN - half)
        position.SetX(HALF_SCREEN - half);
    if (position.GetX() < -HALF_SCREEN + half)
        position.SetX(-HALF_SCREEN + half);
    enemy->SetPosition(position);
}

// Changes Junior's AI state, not the character state machine that takes the idle state in the
// epilogue. Junior must not be null.
void BrScriptTrigger0103End::RequestJunior(int state)
{
    BrJunior* junior = GetJunior();
    NoxTState<BrEnemy>* request = nullptr;
    if (state == JUNIOR_PANIC)
        request = new BrAIStateJuniorPanic(junior);
    else if (state == JUNIOR_HELP)
        request = new BrAIStateJuniorHelp(junior);
    else
        request = new BrAIStateJuniorEvade(junior);
    junior->GetAIStateMachine()->ChangeState(request);
}

// A test with a side effect: when it returns true the step has already changed to STEP_BEATEN. The
// caller must return at once, or NextStep would move on past it.
bool BrScriptTrigger0103End::JuniorDown()
{
    if (!IsBeaten(GetJunior()))
        return false;
    GoToStep(STEP_BEATEN);
    return true;
}

void BrScriptTrigger0103End::RunStep(float dt)
{
    // The check below means that the steps before STEP_BEATEN can use junior without a test. The
    // finisher can be reached without him and does test.
    BrJunior* junior = GetJunior();
    if (junior == nullptr && GetStep() < STEP_BEATEN)
    {
        // A scene without its boss still ends once its enemies are down: the clock stops and the recap and
        // hand-over follow.
        if (!CheckIfAllEnemiesAreKO(SKIP_HIDDEN | SKIP_DISABLED))
            return;
        BeginFinisherAtBonus();
        GoToStep(STEP_FINISHER);
        return;
    }
    BrWorld& world = GetWorld();
    switch (GetStep())
    {
    case STEP_ESCORT:
        CreateEscort();
        CreateAgents();
        // Damage stays off through the sighting, the lines and Junior's run, until STEP_FIGHT
        // turns it on.
        world.SetDamageOn(false);
        PlayMusic(BREAK_MUSIC);
        break;
    case STEP_SIGHTING:
        if (!WaitBossAt(junior, junior->GetPosition().GetX() < SIGHTING_X,
                        junior->GetPosition().GetX() - SIGHTING_X, dt, NO_TIME_OUT,
                        "Junior at his sighting place"))
            return;
        // Kept because Junior is seldom exactly on the line when the test passes;
        // STEP_PLACE_JUNIOR uses the difference.
        m_FirstSighting = junior->GetPosition().GetX();
        if (IsTimeAttack())
        {
            // Time attack skips the lines and the run off, and a zero timer leaves
            // STEP_PLACE_JUNIOR nothing to wait for.
            m_Timer = 0.0f;
            GoToStep(STEP_PLACE_JUNIOR);
            return;
        }
        BeginIntroduction(true, false);
        for (BrPlayer* hero : {GetActivePlayer(), GetPassiveInPlay()})
            if (hero != nullptr)
                StopSteering(hero);
        SetDialogFromLoc(BOSS_JUNIOR_PANEL, junior, "LOC01027");
        break;
    case STEP_HERO_LINE:
        if (!Line(HERO_PANEL, GetActivePlayer(), "LOC01028"))
            return;
        break;
    case STEP_RUN_OFF:
        if (!WaitTyping())
            return;
        // The target only gives the direction and a long way to go: once RUN_OFF has passed, the
        // next step stops him and puts him elsewhere.
        Walk(junior, RUN_AWAY_TARGET);
        m_Timer = RUN_OFF;
        break;
    case STEP_PLACE_JUNIOR:
        if (!WaitCountdown(m_Timer, dt))
            return;
        StopWalk(junior);
        // Adds what he had overshot to the fixed distance: sighted 10 to the left of SIGHTING_X,
        // he is placed at 10 + 1739 = 1749.
        junior->SetPosition(NoxVector3D((SIGHTING_X - m_FirstSighting) + JUNIOR_COMEBACK, JUNIOR_Y, 0.0f));
        // Clears the speed left from his run, which could carry him off his new place.
        junior->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        for (BrPlayer* hero : {GetActivePlayer(), GetPassiveInPlay()})
            if (hero != nullptr)
                hero->SetEnableControls(true);
        // The heroes have to advance to reach Junior, so the scroll is free from here until
        // STEP_FIGHT blocks it again.
        world.SetScrollBlocked(false);
        break;
    case STEP_FIGHT:
        if (!WaitBossAt(junior, junior->GetPosition().GetX() < CAUGHT_UP_X,
                        junior->GetPosition().GetX() - CAUGHT_UP_X, dt, NO_TIME_OUT,
                        "Junior at his fight's place"))
            return;
        // The heroes in play have their controls since Junior's run, and his AI wakes with the first wave.
        world.SetScrollBlocked(true);
        // Silence comes first, or it would cut the fight's music as well.
        world.StopEverySound();
        PlayMusic(FIGHT_MUSIC);
        world.SetDamageOn(true);
        break;
    case STEP_WAVE:
        // Tested before SendWave, so a Junior who is already beaten brings no new wave.
        if (JuniorDown())
            return;
        SendWave();
        break;
    case STEP_ESCORT_IN:
        // JuniorDown comes first so that his defeat ends the step at once, without waiting for the
        // walkers. Nobody is clamped yet: escorts start at 1000 or -1000, and Clamp would snap
        // them to the screen's edge.
        if (JuniorDown() || !WaitFor(EscortOnScreen(), dt, ESCORT_IN_TIME_OUT, "the escort on screen"))
            return;
        LetEscortFight();
        break;
    case STEP_ESCORT_FIGHT:
        if (JuniorDown())
            return;
        // Repeated on each call, so no fighter can leave the screen while the scroll is blocked.
        for (unsigned int i = 0; i < ESCORT_SIZE; ++i)
            Clamp(GetEscort(i));
        Clamp(junior);
        if (CountEscortDown() < static_cast<int>(ESCORT_SIZE))
            return;
        RequestJunior(JUNIOR_PANIC);
        m_Timer = PANIC;
        break;
    case STEP_PANIC:
        if (JuniorDown())
            return;
        Clamp(junior);
        if (!WaitCountdown(m_Timer, dt))
            return;
        RequestJunior(JUNIOR_HELP);
        // The bubble and the timer below share one length, so he asks for help for as long as this
        // phase lasts.
        junior->Speak(GetLoc(HELP_KEY), HELP);
        m_Timer = HELP;
        break;
    case STEP_HELP:
        if (JuniorDown())
            return;
        Clamp(junior);
        if (!WaitCountdown(m_Timer, dt))
            return;
        junior->HideBubble();
        RequestJunior(JUNIOR_EVADE);
        // Closes the loop. The return matters: NextStep would go on from STEP_WAVE and no wave
        // would be sent.
        GoToStep(STEP_WAVE);
        return;
    case STEP_BEATEN:
        if (!BeginFinisherOnDefeat(junior))
            return;
        // Time attack has no victory line: the finisher phase goes to the bonus.
        if (IsTimeAttack())
        {
            GoToStep(STEP_FINISHER);
            return;
        }
        break;
    case STEP_VICTORY_LINE:
        world.SetScrollBlocked(true);
        if (!WaitCountdown(m_Timer, dt))
            return;
        if (BrPlayer* active = GetActivePlayer())
            active->Speak(GetLoc("LOC01029"), VICTORY_LINE);
        // The line stands before the sign for the finisher's whole skippable wait.
        m_Timer = FINISHER_SIGN_WAIT;
        break;
    case STEP_FINISHER:
        if (!RunFinisher(dt, junior, PASSIVE_PLACE, BOSS_LEVEL_NUMBER))
            return;
        if (junior != nullptr)
            junior->Reset();
        // The steps that follow use junior without a test, so a true result has to mean that he is
        // there; otherwise the scene goes straight to its fade.
        if (!BeginEpilogue(junior, BrNames::Junior::ANIM_IDLE))
        {
            GoToStep(STEP_FADE_OUT);
            return;
        }
        SetDialogFromLoc(BOSS_JUNIOR_PANEL, junior, "LOC01030");
        m_Timer = EPILOGUE_LINE;
        break;
    case STEP_AGENTS_CALLED:
        if (!WaitSkippable(m_Timer, dt, EPILOGUE_LINE))
            return;
        junior->HideBubble();
        for (unsigned int i = 0; i < AGENTS; ++i)
            if (BrEnemy* agent = GetAgent(i))
            {
                // Undoes the hidden and disabled set-up of CreateAgents. The AI stays off, so the
                // Agents only follow the script's walks.
                agent->SetRender(true, true);
                agent->SetEnabled(true, true);
                agent->SetIsAIActive(false);
                agent->SetPosition(AGENT_STARTS[i]);
                Walk(agent, AGENT_MARKS[i]);
            }
        break;
    case STEP_AGENTS_IN:
        // The first Agent has 1650 to cover, from 2000 to 350, and the second 1550; the time-out
        // is there for one who never comes to rest.
        if (!WaitFor(AgentsStopped(), dt, AGENTS_IN_TIME_OUT, "the Agents at rest"))
            return;
        for (BrPlayer* hero : {GetActivePlayer(), GetPassiveInPlay()})
            if (hero != nullptr)
                hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
        ClearDialog();
        // The speaker is named by his portrait, not by an object, so the line doesn't depend on an
        // Agent having been created.
        SetDialogFromLoc(BOSS_JUNIOR_PANEL, NoxUnicode(AGENT_PORTRAIT), "LOC01031");
        break;
    case STEP_JUNIOR_ANSWER:
        if (!Line(HERO_PANEL, junior, "LOC01032"))
            return;
        break;
    case STEP_AGENTS_ORDER:
        if (!WaitTyping())
            return;
        for (unsigned int i = 0; i < AGENTS; ++i)
            if (BrEnemy* agent = GetAgent(i))
                agent->HideBubble();
        junior->PlaySpriteAnimation(NoxUnicode(BrNames::Junior::ANIM_IDLE), true, false);
        SetDialogFromLoc(BOSS_JUNIOR_PANEL, NoxUnicode(AGENT_PORTRAIT), "LOC01033");
        break;
    case STEP_JUNIOR_RUNS:
        if (!WaitTyping())
            return;
        junior->HideBubble();
        SetDialogFromLoc(HERO_PANEL, NoxUnicode(AGENT_PORTRAIT), "LOC01034");
        if (BrPlayer* active = GetActivePlayer())
            Walk(GetAgent(0), active->GetPosition() + BESIDE_HERO);
        // Junior stops being a puppet and gets a fresh idle state before the walk is asked for, so
        // his own character states can carry the run.
        junior->SetIsScriptPuppet(false);
        junior->SetEnabled(true, true);
        junior->GetStateMachine()->ChangeState(new BrCharacterStateIdle(junior, 0));
        Walk(junior, JUNIOR_ESCAPE);
        // The second Agent sets off a tenth of a second after the first, so they don't move as
        // one.
        m_Timer = 0.1f;
        break;
    case STEP_SECOND_AGENT:
    {
        if (!WaitCountdown(m_Timer, dt))
            return;
        BrPlayer* active = GetActivePlayer();
        BrPlayer* passive = GetPassiveInPlay();
        if (active != nullptr)
            Walk(GetAgent(1), passive != nullptr ? passive->GetPosition() + BESIDE_HERO
                                                 : active->GetPosition() + BESIDE_LONE_HERO);
        break;
    }
    case STEP_HERO_PROTEST:
        if (!Line(HERO_PANEL, GetActivePlayer(), "LOC01035"))
            return;
        break;
    // A step of its own because STEP_AGENTS_STRIKE has no wait: put there, the blow would fall
    // before the protest is fully typed.
    case STEP_PROTEST_TYPED:
        if (!WaitTyping())
            return;
        break;
    case STEP_AGENTS_STRIKE:
        for (unsigned int i = 0; i < AGENTS; ++i)
        {
            BrEnemy* agent = GetAgent(i);
            // Without a second hero the second Agent has nobody to strike.
            if (agent == nullptr || (i == 1 && GetPassiveInPlay() == nullptr))
                continue;
            agent->SetIsScriptPuppet(true);
            agent->PlaySpriteAnimation(NoxUnicode(BrNames::Agent::ANIM_HIT1), false, false,
                                       NoxUnicode(BrNames::Agent::ANIM_IDLE), false, false);
        }
        // Gives the blow a moment to show before the heroes fall.
        m_Timer = 0.2f;
        break;
    case STEP_HEROES_FALL:
        if (!WaitCountdown(m_Timer, dt))
            return;
        for (BrPlayer* hero : {GetActivePlayer(), GetPassiveInPlay()})
            if (hero != nullptr)
            {
                // The fall runs in the hero's own state machine, which lets STEP_HEROES_DOWN watch
                // for the knock-out state.
                hero->GetStateMachine()->ChangeState(new BrCharacterStateFall(hero, true, false));
                hero->SetFalseKO(true);
            }
        m_Timer = 0.5f;
        break;
    case STEP_HEROES_DOWN:
    {
        if (!WaitCountdown(m_Timer, dt))
            return;
        BrPlayer* active = GetActivePlayer();
        // Only the active hero is watched; the other falls with him and isn't waited for. With no
        // active hero there is nothing to wait for, so that counts as down.
        bool const down = active == nullptr || dynamic_cast<BrCharacterStateKO*>(
                                                   active->GetStateMachine()->GetCurrentState()) != nullptr;
        if (!WaitFor(down, dt, KNOCK_DOWN_TIME_OUT, "the hero knocked down"))
            return;
        ShowHeroesDown();
        break;
    }
    // Reached from the end of the epilogue, or directly from STEP_FINISHER when there is no
    // epilogue.
    case STEP_FADE_OUT:
        FadeOut();
        break;
    case STEP_HAND_OVER:
        if (!WaitFade())
            return;
        HandOver(false);
        // STEP_DONE has no case, so further calls end in default and the hand-over isn't repeated.
        GoToStep(STEP_DONE);
        return;
    default:
        return;
    }
    NextStep();
}
