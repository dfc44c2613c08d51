#include "BrScriptTrigger0102Start.h"

#include "BrFratBoy.h"
#include "BrJunior.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScriptActors.h"
#include "BrWorld.h"

namespace
{
NoxVector3D const LINE_JUNIOR_START(400.0f, -150.0f, 0.0f);
NoxVector3D const LINE_JUNIOR_EXIT(10000.0f, -150.0f, 0.0f);
NoxVector3D const LINE_FACING_RIGHT(1.0f, 0.0f, 0.0f);
} // namespace

BrScriptTrigger0102Start::BrScriptTrigger0102Start() = default;

BrScriptTrigger0102Start::~BrScriptTrigger0102Start() = default;

BrJunior* BrScriptTrigger0102Start::GetJunior() const
{
    return m_Junior.GetAs<BrJunior>();
}

void BrScriptTrigger0102Start::OnFirstFiring(BrPlayer*)
{
    ForAllEnemies_SetAIActive(false);
    BrProfile const* profile = GetProfile();
    bool const story = profile == nullptr || profile->GetGameMode() == GAME_MODE_STORY;
    if (story && GetJunior() == nullptr)
        m_Junior = NoxGameAssetHandle(BrScriptActors::PlaceJunior(*this, LINE_JUNIOR_START));
    BrWorld const& world = GetWorld();
    for (BrPlayer* hero : {GetActivePlayer(), world.CountPlayers() > 1 ? world.PlayerAt(1) : nullptr})
        if (hero != nullptr)
            hero->SetDirection(LINE_FACING_RIGHT);
    m_Timer = HOLD;
}

void BrScriptTrigger0102Start::StartFight()
{
    GetWorld().ForEach<BrFratBoy>([](BrFratBoy* fratBoy) { fratBoy->SetIsAIActive(true); });
    EnablePlayersControls(true);
}

void BrScriptTrigger0102Start::RunStep(float dt)
{
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!WaitCountdown(m_Timer, dt))
            return;
        break;
    case STEP_FADE_IN:
        FadeIn();
        PlayMusic(MUSIC);
        if (IsTimeAttack())
        {
            // The run starts at once: the players never wait without their controls.
            StartTimeAttack();
            StartFight();
            GoToStep(STEP_DONE);
            return;
        }
        break;
    case STEP_LINE:
        if (!WaitFade())
            return;
        if (BrJunior* junior = GetJunior())
            junior->Speak(GetLoc(JUNIOR_LINE), BUBBLE);
        else
        {
            // Survival makes no Junior: nobody speaks or walks, the fight starts.
            GoToStep(STEP_FIGHT);
            return;
        }
        m_Timer = BUBBLE;
        break;
    case STEP_WALK_OFF:
        if (!WaitSkippable(m_Timer, dt, BUBBLE))
            return;
        if (BrJunior* junior = GetJunior())
        {
            junior->HideBubble();
            Walk(junior, LINE_JUNIOR_EXIT);
        }
        // His line is over: the heroes move again as he leaves (they stood without their controls, in their
        // stance, for the pause and his walk off the screen, 3 to 4 seconds after his bubble had gone).
        EnablePlayersControls(true);
        break;
    case STEP_JUNIOR_GONE:
    {
        BrJunior* junior = GetJunior();
        if (!WaitFor(junior == nullptr || !junior->IsOnScreen(), dt, WALK_OFF_TIME_OUT,
                     "Junior off the screen"))
            return;
        if (junior != nullptr)
        {
            StopWalk(junior);
            junior->DeleteThisGameAsset();
        }
        break;
    }
    case STEP_FIGHT:
        StartFight();
        break;
    default:
        return;
    }
    NextStep();
}
