/*
 * Plays Davaze's boss scene from the fade-in through a dialogue, the fight and a long epilogue to
 * the hand-over. As in the TFox's scene, a case returns while it waits and breaks to the shared
 * NextStep() when it is done, so the step values have to follow the order of the scene. Some lines
 * depend on who is playing: one changes with a second hero, another is spoken only if a DOZI is
 * present. The two agents take no part in the fight; they are created at the start and walk in
 * near the end.
 */
#include "BrScriptTrigger0403Start.h"

#include "BrAgent.h"
#include "BrDavaze.h"
#include "BrDavazeNames.h"
#include "BrPlayer.h"
#include "BrScriptAgents.h"
#include "BrWorld.h"

namespace
{
constexpr unsigned int DAVAZE_PANEL = 1;
constexpr unsigned int DAVAZE_HERO_PANEL = 2;
constexpr unsigned int DAVAZE_LEVEL = 4;
constexpr char const* DAVAZE_MUSIC = "Niveau4_SousScene3.wav";
constexpr char const* DAVAZE_AGENT_PORTRAIT = "AgentSecu";
NoxVector3D const DAVAZE_AGENT_START(-1250.0f, -200.0f, 0.0f);
// Indexed with the same number as the agents, so a larger AGENTS needs further places here. The
// two are 50 apart in height, which keeps the agents from standing on one spot.
NoxVector3D const DAVAZE_AGENT_PLACES[BrScriptTrigger0403Start::AGENTS] = {
    NoxVector3D(-500.0f, -200.0f, 0.0f), NoxVector3D(-500.0f, -250.0f, 0.0f)};
NoxVector3D const DAVAZE_PASSIVE_PLACE(-450.0f, -150.0f, 0.0f);
} // namespace

BrScriptTrigger0403Start::BrScriptTrigger0403Start()
    : BrBossScript(Frame{DAVAZE_LEVEL, DAVAZE_PASSIVE_PLACE, BrNames::Davaze::ANIM_IDLE, true})
{
}

BrDavaze* BrScriptTrigger0403Start::GetDavaze() const
{
    return GetBoss<BrDavaze>();
}

BrAgent* BrScriptTrigger0403Start::GetAgent(unsigned int index) const
{
    // An index past the end gives null, like an empty slot.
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
    FindBoss<BrDavaze>("Davaze", "the level ends once its enemies are down");
    FaceHeroes(NoxVector3D(1.0f, 0.0f, 0.0f), true);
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

void BrScriptTrigger0403Start::RunStep(float dt)
{
    // Comes ahead of the switch so that a missing or already beaten boss is dealt with before any
    // step puts him to use.
    if (WithoutBoss(STEP_HOLD, STEP_DEFEAT) || BeatenBeforeHisFight(STEP_HOLD, STEP_DEFEAT))
        return;
    BrDavaze* davaze = GetDavaze();
    BrPlayer* active = GetActivePlayer();
    switch (GetStep())
    {
    case STEP_HOLD:
        if (!HoldThenFadeIn(dt))
            return;
        break;
    case STEP_INTRODUCTION:
        if (!StoryAfterFade(STEP_FIGHT))
            return;
        BeginIntroduction(false, true);
        SetDialogFromLoc(DAVAZE_PANEL, davaze, "LOC01087");
        break;
    case STEP_HERO_1:
        if (!Line(DAVAZE_HERO_PANEL, active, "LOC01088"))
            return;
        break;
    case STEP_DAVAZE_2:
        // LOC01090 is used when a second hero is in play, LOC01089 when the active hero is alone.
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
        // Without a DOZI nothing is put up and the step still ends, so the scene goes straight on
        // to STEP_HERO_3.
        if (IsDoziInPlay())
            SetDialogFromLoc(DAVAZE_PANEL, davaze, "LOC01093");
        break;
    case STEP_HERO_3:
        if (!Line(DAVAZE_HERO_PANEL, active, "LOC01094"))
            return;
        break;
    case STEP_FIGHT:
        // The hero's last line is typed out before the music and the fight begin.
        if (!WaitTyping())
            return;
        // Davaze is passed in and fights at once, unlike the TFox, whose AI waits for the heroes
        // to reach him.
        StartFight(davaze, -1, DAVAZE_MUSIC, false);
        break;
    case STEP_DEFEAT:
        if (!WaitDefeat())
            return;
        break;
    case STEP_FINISHER:
        if (!FinisherThenEpilogue(dt, STEP_FADE_OUT))
            return;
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
        // The agents set off only when Davaze's last line has been typed out.
        if (!WaitTyping())
            return;
        for (unsigned int i = 0; i < AGENTS; ++i)
            if (BrAgent* agent = GetAgent(i))
            {
                // They only walk in: their AI stays off.
                BrScriptAgents::BringIn(agent, GetWorld(), DAVAZE_AGENT_START, false);
                // A place whose ground lies off the band is taken at the band's edge: the band would hold
                // the Agent back short of it, walking on the spot.
                Walk(agent, agent->KeepInWalkableBand(DAVAZE_AGENT_PLACES[i]));
            }
        break;
    case STEP_AGENTS_IN:
        // Names both agents one by one, so a change of AGENTS has to be made here too.
        // WALK_TIME_OUT is there for an agent who does not arrive.
        if (!WaitWalked({GetAgent(0), GetAgent(1)}, WALK_TIME_OUT))
            return;
        // The agents come in from the left, so the heroes are turned that way. The second entry is
        // null when one hero plays alone.
        for (BrPlayer* hero : {active, GetPassiveInPlay()})
            if (hero != nullptr)
                hero->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
        // Clears Davaze's and the hero's lines before the agent speaks.
        ClearDialog();
        break;
    case STEP_AGENT_LINE:
        // Takes a portrait's name in place of a speaker, so the line does not depend on an agent
        // still being there.
        if (!LineOf(DAVAZE_PANEL, DAVAZE_AGENT_PORTRAIT, "LOC01101"))
            return;
        break;
    case STEP_HERO_LAST:
        if (!Line(DAVAZE_HERO_PANEL, active, "LOC01102"))
            return;
        break;
    case STEP_FADE_OUT:
        if (!FadeOutAfterLines())
            return;
        break;
    case STEP_HAND_OVER:
        // Returns without NextStep(), because the step to finish on is handed over in the call.
        HandOverAfterFade(STEP_DONE);
        return;
    default:
        return;
    }
    NextStep();
}
