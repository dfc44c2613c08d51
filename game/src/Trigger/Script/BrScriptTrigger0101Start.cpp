/*
 * Plays the opening of the level. The first firing freezes the enemies, creates Doze, Junior and
 * two frat boys, and turns damage and controls off; StartFight later undoes this. RunStep then
 * fades in, shows the title, lets Doze greet the heroes, walks the others in for a talk and starts
 * the fight as Junior leaves. In time attack it goes from the title straight to the fight. The
 * title and the first lines share one countdown, m_Timer, which a step sets for the step after it.
 */
#include "BrScriptTrigger0101Start.h"

#include "BrDoze.h"
#include "BrDozeDesc.h"
#include "BrFratBoy.h"
#include "BrFratBoyDesc.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrJunior.h"
#include "BrLevelIntro.h"
#include "BrLevelNames.h"
#include "BrPlayer.h"
#include "BrScriptActors.h"
#include "BrWorld.h"
#include "CCharsInfos.h"
#include "NoxGameAssetManager.h"

namespace
{
constexpr unsigned int INTRO_DOZE_PANEL = 1;
constexpr unsigned int INTRO_JUNIOR_PANEL = 2;
constexpr unsigned int INTRO_LEVEL_NUMBER = 1;

NoxVector3D const INTRO_DOZE_START(-350.0f, -110.0f, 0.0f);
NoxVector3D const INTRO_WALKERS_START(1000.0f, -200.0f, 0.0f);
NoxVector3D const INTRO_JUNIOR_MARK(200.0f, -180.0f, 0.0f);
NoxVector3D const INTRO_FRAT_BOY_MARKS[2] = {NoxVector3D(300.0f, -150.0f, 0.0f),
                                             NoxVector3D(300.0f, -220.0f, 0.0f)};
NoxVector3D const INTRO_JUNIOR_EXIT(10000.0f, -150.0f, 0.0f);

// QueueSounds keeps a pointer to its table, so these arrays need to live as long as the program.
char const* const INTRO_FIGHT_SOUNDS[] = {"Gen_Fight.wav", "Niveau1_SousScene1.wav"};
char const* const INTRO_TIME_ATTACK_SOUNDS[] = {"Jingle_Time_Attack.wav", "Gen_Fight.wav",
                                                "Niveau1_SousScene1.wav"};

// A template because the actors have different description types that share these members.
template <class TDesc>
void PlaceActor(TDesc& desc, char const* type, NoxVector3D const& position, bool bubble)
{
    desc.m_Mouse = false;
    desc.m_Type = type;
    desc.m_Position = position;
    desc.m_Scale =
        NoxVector3D(BrScriptActors::ACTOR_SCALE, BrScriptActors::ACTOR_SCALE, BrScriptActors::ACTOR_SCALE);
    desc.m_HasBubble = bubble;
    BrScriptActors::GoWithTheStreet(desc);
}
} // namespace

BrScriptTrigger0101Start::BrScriptTrigger0101Start() = default;

BrScriptTrigger0101Start::~BrScriptTrigger0101Start() = default;

// Picks the greeting by who is playing. Two players with the Dozi and Razad bits get LOC01006; one
// player with only the Zerido bit gets LOC01004. Two players with only one known bit set fall
// through to the single greetings, and no known bit gives null.
char const* BrScriptTrigger0101Start::GreetingKey(unsigned int playerCount, unsigned int heroBits)
{
    unsigned int const dozi = CCharsInfos::HERO_DOZI, razad = CCharsInfos::HERO_RAZAD,
                       zerido = CCharsInfos::HERO_ZERIDO;
    if (playerCount >= 2)
    {
        // Both bits must be present; comparing with non-zero would accept either hero alone.
        if ((heroBits & (dozi | razad)) == (dozi | razad))
            return "LOC01006";
        if ((heroBits & (razad | zerido)) == (razad | zerido))
            return "LOC01010";
        if ((heroBits & (dozi | zerido)) == (dozi | zerido))
            return "LOC01008";
    }
    // One hero: a player alone, or the one of two still in the game.
    if ((heroBits & dozi) != 0)
        return "LOC01000";
    if ((heroBits & razad) != 0)
        return "LOC01002";
    if ((heroBits & zerido) != 0)
        return "LOC01004";
    return nullptr;
}

BrDoze* BrScriptTrigger0101Start::GetDoze() const
{
    return m_Doze.GetAs<BrDoze>();
}

BrJunior* BrScriptTrigger0101Start::GetJunior() const
{
    return m_Junior.GetAs<BrJunior>();
}

BrFratBoy* BrScriptTrigger0101Start::GetFratBoy(unsigned int index) const
{
    // Any index past the two handles gives null, as does a frat boy who has gone.
    return index < 2 ? m_FratBoys[index].GetAs<BrFratBoy>() : nullptr;
}

void BrScriptTrigger0101Start::OnFirstFiring(BrPlayer*)
{
    // Runs before the actors are created, so the list of stopped enemies holds only those already
    // in the street. The new frat boys are woken separately in StartFight.
    StopEnemies();
    CreateActors();
    GetWorld().SetDamageOn(false);
    EnablePlayersControls(false);
    m_Timer = HOLD;
}

// Each actor is created only if its handle no longer finds one, so another call fills the gaps and
// does not double anybody.
void BrScriptTrigger0101Start::CreateActors()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    BrWorld& world = GetWorld();
    if (GetDoze() == nullptr)
    {
        BrDozeDesc desc;
        PlaceActor(desc, "Doze", INTRO_DOZE_START, true);
        BrDoze* doze = manager->CreateGameAsset<BrDoze, BrDozeDesc>(&desc);
        world.AddObject(doze);
        m_Doze = NoxGameAssetHandle(doze);
    }
    if (GetJunior() == nullptr)
        m_Junior = NoxGameAssetHandle(BrScriptActors::PlaceJunior(*this, INTRO_WALKERS_START));
    // One description serves both frat boys. They start at the same point and part on the way to
    // their marks, which lie 70 apart in y.
    BrFratBoyDesc desc;
    PlaceActor(desc, "FratBoy", INTRO_WALKERS_START, false);
    for (NoxGameAssetHandle& handle : m_FratBoys)
        if (handle.GetAs<BrFratBoy>() == nullptr)
        {
            BrFratBoy* fratBoy = manager->CreateGameAsset<BrFratBoy, BrFratBoyDesc>(&desc, false);
            // Switched off before he joins the world, so that he does not start to fight during
            // the introduction.
            fratBoy->SetIsAIActive(false);
            world.AddObject(fratBoy);
            handle = NoxGameAssetHandle(fratBoy);
        }
}

void BrScriptTrigger0101Start::ShowTitle()
{
    char const* subtitle = IsTimeAttack() ? "LOC02005" : BrLevelNames::NameKey(INTRO_LEVEL_NUMBER);
    m_Title.CreateGameAssets(GetGameAssetManager(), BrHudLevelTitle::TITLE_BOX,
                             GetLoc(BrLevelIntro::TITLE_MAXIMUM, BrLevelIntro::TITLE_KEY, INTRO_LEVEL_NUMBER),
                             GetLoc(subtitle), "", nullptr);
}

void BrScriptTrigger0101Start::Greet()
{
    if (BrHud* hud = GetWorld().Notices())
        if (BrHudDialog* dialog = hud->GetHudDialog())
            dialog->Clear();
    CCharsInfos heroes;
    heroes.Setup(GetWorld().PlayerAt(0), GetWorld().PlayerAt(1));
    char const* key = GreetingKey(GetWorld().CountPlayers(), heroes.m_HeroBits);
    if (key == nullptr)
    {
        Log("no known hero to greet; the greeting is left out");
        return;
    }
    SetDialogFromLoc(INTRO_DOZE_PANEL, GetDoze(), key);
}

// A walker who is missing counts as stopped, so the scene does not wait for him.
bool BrScriptTrigger0101Start::WalkersStopped() const
{
    for (NoxMovingGameAsset const* walker : {static_cast<NoxMovingGameAsset const*>(GetFratBoy(0)),
                                             static_cast<NoxMovingGameAsset const*>(GetFratBoy(1)),
                                             static_cast<NoxMovingGameAsset const*>(GetJunior())})
        if (walker != nullptr && walker->GetVelocity().Length() > walker->GetMinSpeed())
            return false;
    return true;
}

void BrScriptTrigger0101Start::HideDozeBubble()
{
    if (BrDoze* doze = GetDoze())
        doze->HideBubble();
}

// The silence flag stops what is playing first. Time attack passes false, because its jingle is in
// the sound queue and should be heard over the start of the fight.
void BrScriptTrigger0101Start::StartFight(bool silence)
{
    if (silence)
        GetWorld().StopEverySound();
    WakeStoppedEnemies();
    // Goes by type and not by handle, so it also wakes frat boys that this script did not create.
    GetWorld().ForEach<BrFratBoy>([](BrFratBoy* fratBoy) { fratBoy->SetIsAIActive(true); });
    EnablePlayersControls(true);
    GetWorld().SetDamageOn(true);
}

void BrScriptTrigger0101Start::RunStep(float dt)
{
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!WaitCountdown(m_Timer, dt))
            return;
        break;
    case STEP_FADE_IN:
        FadeIn();
        break;
    case STEP_TITLE:
        if (!WaitFade())
            return;
        ShowTitle();
        if (IsTimeAttack())
        {
            // Sets the countdown that STEP_GREETING waits on, so the title stays up for a
            // different time in each mode.
            m_Timer = TIME_ATTACK_TITLE;
            QueueSounds(INTRO_TIME_ATTACK_SOUNDS, 3);
        }
        else
            m_Timer = TITLE;
        break;
    case STEP_GREETING:
        if (!WaitCountdown(m_Timer, dt))
            return;
        m_Title.DeleteGameAssets();
        if (IsTimeAttack())
        {
            // The run starts at once: Junior leaves the scene and the fight begins under the jingle (the
            // players never wait without their controls).
            StartTimeAttack();
            if (BrJunior* junior = GetJunior())
            {
                junior->SetRender(false, true);
                junior->SetEnabled(false, true);
            }
            StartFight(false);
            // Jumps past the talk and the walk-in. Junior, already hidden and disabled, is deleted
            // there once he is off the screen or the time-out has passed.
            GoToStep(STEP_JUNIOR_GONE);
            return;
        }
        Greet();
        m_Timer = LINE;
        break;
    case STEP_SECOND_LINE:
        // Two conditions in turn: the countdown has to run out or be skipped, and the line has to
        // be fully typed. Skipping therefore shortens the pause but does not cut the typing.
        if (!WaitSkippable(m_Timer, dt, LINE) || !WaitTyping())
            return;
        SetDialogFromLoc(INTRO_DOZE_PANEL, GetDoze(), "LOC01001");
        m_Timer = LINE;
        break;
    case STEP_WALK_IN:
        if (!WaitSkippable(m_Timer, dt, LINE) || !WaitTyping())
            return;
        HideDozeBubble();
        Walk(GetJunior(), INTRO_JUNIOR_MARK);
        for (unsigned int i = 0; i < 2; ++i)
            Walk(GetFratBoy(i), INTRO_FRAT_BOY_MARKS[i]);
        PlayBrSound(NoxUnicode("Niveau1_Break.wav"));
        // Turns the heroes towards positive x, the side from which the walkers come: they start at
        // x = 1000 and walk to 200 and 300.
        for (unsigned int i = 0; i < GetWorld().CountPlayers(); ++i)
            if (BrPlayer* player = GetWorld().PlayerAt(i))
                player->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
        break;
    case STEP_WALKERS_STOPPED:
        // The time-out keeps the scene going if a walker is held up and does not settle.
        if (!WaitFor(WalkersStopped(), dt, WALK_IN_TIME_OUT, "the walkers at their marks"))
            return;
        // Takes the arrive behaviours out, so that they do not pull the frat boys back to their
        // marks once the fight begins.
        for (unsigned int i = 0; i < 2; ++i)
            StopWalk(GetFratBoy(i));
        StopWalk(GetJunior());
        SetDialogFromLoc(INTRO_DOZE_PANEL, GetDoze(), "LOC01012");
        break;
    case STEP_DOZE_2:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(INTRO_DOZE_PANEL, GetDoze(), "LOC01013");
        break;
    case STEP_JUNIOR_1:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(INTRO_JUNIOR_PANEL, GetJunior(), "LOC01014");
        break;
    case STEP_DOZE_3:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(INTRO_DOZE_PANEL, GetDoze(), "LOC01015");
        break;
    case STEP_JUNIOR_2:
        if (!WaitTyping())
            return;
        HideDozeBubble();
        SetDialogFromLoc(INTRO_JUNIOR_PANEL, GetJunior(), "LOC01016");
        break;
    case STEP_WALK_OFF:
        if (!WaitTyping())
            return;
        // The exit lies far beyond the marks, so he keeps walking out of view. The fight does not
        // wait for him; STEP_JUNIOR_GONE removes him later.
        Walk(GetJunior(), INTRO_JUNIOR_EXIT);
        break;
    case STEP_FIGHT:
        if (!WaitTyping())
            return;
        // Must come before the new sounds are queued for play, since it stops every sound. The
        // queue starts them from the next Update on.
        StartFight(true);
        QueueSounds(INTRO_FIGHT_SOUNDS, 2);
        break;
    case STEP_JUNIOR_GONE:
    {
        BrJunior* junior = GetJunior();
        // A Junior who is already gone meets the condition at once. Otherwise he is deleted when
        // off the screen, or when the time-out ends the wait, even if he can still be seen.
        if (!WaitFor(junior == nullptr || !junior->IsOnScreen(), dt, WALK_OFF_TIME_OUT,
                     "Junior off the screen"))
            return;
        if (junior != nullptr)
            junior->DeleteThisGameAsset();
        break;
    }
    default:
        return;
    }
    NextStep();
}
