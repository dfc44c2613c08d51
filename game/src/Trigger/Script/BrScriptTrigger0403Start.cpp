#include "BrScriptTrigger0403Start.h"

#include "BrAgent.h"
#include "BrDavaze.h"
#include "BrPlayer.h"
#include "BrScriptAgents.h"
#include "BrWorld.h"
#include "NoxSteeringBehaviors.h"

namespace
{
constexpr unsigned int DAVAZE_PANEL = 1;
constexpr unsigned int DAVAZE_HERO_PANEL = 2;
constexpr unsigned int DAVAZE_LEVEL = 4;
constexpr char const* DAVAZE_MUSIC = "Niveau4_SousScene3.wav";
constexpr char const* AGENT_PORTRAIT = "AgentSecu";
NoxVector3D const DAVAZE_AGENT_START(-1250.0f, -200.0f, 0.0f);
NoxVector3D const DAVAZE_AGENT_PLACES[BrScriptTrigger0403Start::AGENTS] = {
    NoxVector3D(-500.0f, -200.0f, 0.0f), NoxVector3D(-500.0f, -250.0f, 0.0f)};
NoxVector3D const DAVAZE_PASSIVE_PLACE(-450.0f, -150.0f, 0.0f);
} // namespace

BrScriptTrigger0403Start::BrScriptTrigger0403Start()
{
    for (auto& walk : m_Walks)
        walk.reset(new NoxSteeringBehaviorArrive());
}

BrScriptTrigger0403Start::~BrScriptTrigger0403Start()
{
    for (unsigned int i = 0; i < AGENTS; ++i)
        if (BrAgent* agent = GetAgent(i))
            agent->GetSteeringBehaviors()->RemoveSteeringBehavior(m_Walks[i].get());
}

BrDavaze* BrScriptTrigger0403Start::GetDavaze() const
{
    return m_Davaze.GetAs<BrDavaze>();
}

BrAgent* BrScriptTrigger0403Start::GetAgent(unsigned int index) const
{
    return index < AGENTS ? m_Agents[index].GetAs<BrAgent>() : nullptr;
}

bool BrScriptTrigger0403Start::IsDoziInPlay() const
{
    BrWorld const& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        if (BrPlayer const* hero = world.PlayerAt(i))
            if (hero->GetType() == NoxUnicode(DOZI))
                return true;
    return false;
}

void BrScriptTrigger0403Start::OnFirstFiring(BrPlayer*)
{
    BrDavaze* davaze = GetWorld().FindFirst<BrDavaze>();
    m_Davaze = NoxGameAssetHandle(davaze);
    if (davaze != nullptr)
        davaze->SetIsAIActive(false);
    else
        Log("no Davaze among the world's objects; the level ends once its enemies are down");
    for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr)
        {
            hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
            hero->SetEnableControls(false);
        }
    CreateAgents();
    m_Timer = HOLD;
}

void BrScriptTrigger0403Start::CreateAgents()
{
    // Kept out of play until the epilogue: the fight is the heroes' and Davaze's alone.
    for (auto& agent : m_Agents)
        if (agent.Get() == nullptr)
            agent = NoxGameAssetHandle(
                BrScriptAgents::Create(GetGameAssetManager(), GetWorld(), DAVAZE_AGENT_START, false));
}

bool BrScriptTrigger0403Start::AgentsIn() const
{
    for (unsigned int i = 0; i < AGENTS; ++i)
        if (BrAgent const* agent = GetAgent(i))
        {
            NoxVector3D const left = m_Walks[i]->GetTarget() - agent->GetPosition();
            if (left.LengthSquared() > ARRIVED * ARRIVED)
                return false;
        }
    return true;
}

void BrScriptTrigger0403Start::RunStep(float dt)
{
    BrDavaze* davaze = GetDavaze();
    if (davaze == nullptr && GetStep() > STEP_HOLD && GetStep() < STEP_DEFEAT)
    {
        // A scene without its boss still ends once its enemies are down.
        if (CheckIfAllEnemiesAreKO(SKIP_HIDDEN | SKIP_DISABLED))
            GoToStep(STEP_DEFEAT);
        return;
    }
    BrPlayer* active = GetActivePlayer();
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!WaitCountdown(m_Timer, dt))
            return;
        FadeIn();
        break;
    case STEP_INTRODUCTION:
        if (!WaitFade())
            return;
        if (IsTimeAttack())
        {
            StartTimeAttack();
            GoToStep(STEP_FIGHT);
            return;
        }
        BeginIntroduction(false, true);
        SetDialogFromLoc(DAVAZE_PANEL, davaze, "LOC01087");
        break;
    case STEP_HERO_1:
        if (!Line(DAVAZE_HERO_PANEL, active, "LOC01088"))
            return;
        break;
    case STEP_DAVAZE_2:
        if (!Line(DAVAZE_PANEL, davaze, GetPassiveInPlay() != nullptr ? "LOC01090" : "LOC01089"))
            return;
        break;
    case STEP_HERO_2:
        if (!Line(DAVAZE_HERO_PANEL, active, "LOC01091"))
            return;
        break;
    case STEP_DAVAZE_3:
        if (!Line(DAVAZE_PANEL, davaze, "LOC01092"))
            return;
        break;
    case STEP_DOZI:
        if (!WaitTyping())
            return;
        if (IsDoziInPlay())
            SetDialogFromLoc(DAVAZE_PANEL, davaze, "LOC01093");
        break;
    case STEP_HERO_3:
        if (!Line(DAVAZE_HERO_PANEL, active, "LOC01094"))
            return;
        break;
    case STEP_FIGHT:
        if (!WaitTyping())
            return;
        StartFight(davaze, -1, DAVAZE_MUSIC, false);
        break;
    case STEP_DEFEAT:
        if (!BeginFinisherOnDefeat(davaze))
            return;
        break;
    case STEP_FINISHER:
        if (!RunFinisher(dt, davaze, DAVAZE_PASSIVE_PLACE, DAVAZE_LEVEL))
            return;
        if (!BeginEpilogue(davaze, "Davaze_MouvBaz"))
        {
            GoToStep(STEP_FADE_OUT);
            return;
        }
        break;
    case STEP_DAVAZE_EPILOGUE:
        if (!Line(DAVAZE_PANEL, davaze, "LOC01095"))
            return;
        break;
    case STEP_HERO_EPILOGUE:
        if (!Line(DAVAZE_HERO_PANEL, active, "LOC01096"))
            return;
        break;
    case STEP_DAVAZE_EPILOGUE_2:
        if (!Line(DAVAZE_PANEL, davaze, "LOC01097"))
            return;
        break;
    case STEP_DAVAZE_EPILOGUE_3:
        if (!Line(DAVAZE_PANEL, davaze, "LOC01098"))
            return;
        break;
    case STEP_HERO_EPILOGUE_2:
        if (!Line(DAVAZE_HERO_PANEL, active, "LOC01099"))
            return;
        break;
    case STEP_DAVAZE_LAST:
        if (!Line(DAVAZE_PANEL, davaze, "LOC01100"))
            return;
        break;
    case STEP_AGENTS_WALK:
        if (!WaitTyping())
            return;
        for (unsigned int i = 0; i < AGENTS; ++i)
            if (BrAgent* agent = GetAgent(i))
            {
                // They only walk in: their AI stays off.
                BrScriptAgents::BringIn(agent, GetWorld(), DAVAZE_AGENT_START, false);
                // A place whose ground lies off the band is taken at the band's edge: the band would hold
                // the Agent back short of it, walking on the spot.
                m_Walks[i]->SetTarget(agent->KeepInWalkableBand(DAVAZE_AGENT_PLACES[i]));
                agent->GetSteeringBehaviors()->AddSteeringBehavior(m_Walks[i].get());
            }
        break;
    case STEP_AGENTS_IN:
        if (!WaitFor(AgentsIn(), dt, WALK_TIME_OUT, "the Agents' walk in"))
            return;
        for (BrPlayer* hero : {active, GetPassiveInPlay()})
            if (hero != nullptr)
                hero->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
        ClearDialog();
        break;
    case STEP_AGENT_LINE:
        if (!LineOf(DAVAZE_PANEL, AGENT_PORTRAIT, "LOC01101"))
            return;
        break;
    case STEP_HERO_LAST:
        if (!Line(DAVAZE_HERO_PANEL, active, "LOC01102"))
            return;
        break;
    case STEP_FADE_OUT:
        if (!WaitTyping())
            return;
        FadeOut();
        break;
    case STEP_HAND_OVER:
        if (!WaitFade())
            return;
        HandOver(true);
        GoToStep(STEP_DONE);
        return;
    default:
        return;
    }
    NextStep();
}
