/*
 * Opens the scene by freezing an agent and gathering the fountains, then plays a short exchange
 * between hero and agent and starts their fight. RunOpening goes first on each call, and the steps
 * here are held back for as long as it returns true. Once the fight has started, the script stays
 * on as the source of the fountains' sound.
 */
#include "BrScriptTrigger0301Start.h"

#include "BrAgent.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrWorld.h"

namespace
{
constexpr unsigned int PARK_LEVEL = 3;
} // namespace

BrAgent* BrScriptTrigger0301Start::GetAgent() const
{
    return m_Agent.GetAs<BrAgent>();
}

void BrScriptTrigger0301Start::OnFirstFiring(BrPlayer*)
{
    m_Agent = NoxGameAssetHandle(Freeze<BrAgent>(0, "agent"));
    GetWorld().SetDamageOn(false);
    m_Timer = HOLD;
    // The small fountains first; the large ones fill the places they leave.
    m_Fountains.clear();
    Collect<BrObstacle>("L31_FontaineP_01", m_Fountains, EMITTERS);
    Collect<BrObstacle>("L31_FontaineG_01", m_Fountains, EMITTERS);
}

void BrScriptTrigger0301Start::RunStep(float dt)
{
    BrAgent* agent = GetAgent();
    if (RunOpening(dt, "Niveau3_SousScene1.wav", CardControls::WALK, PARK_LEVEL))
        return;
    switch (GetStep())
    {
    case STEP_HERO_LINE:
        // The two waits run in order: the agent's coming into view is not looked at until the
        // title is done.
        if (!TitleDoneInStory(dt, STEP_FIGHT))
            return;
        if (!WaitInView(agent, dt, "the agent in view"))
            return;
        ClearDialog();
        EnablePlayersControls(false);
        SetDialogFromLoc(FIRST_PANEL, GetActivePlayer(), Wording("LOC01070", "LOC01071"));
        break;
    case STEP_AGENT_LINE:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(SECOND_PANEL, agent, "LOC01072");
        break;
    case STEP_LAST_LINE:
        if (!WaitTyping())
            return;
        break;
    case STEP_FIGHT:
        StartFight({agent}, true);
        break;
    case STEP_AMBIENT:
        PlayWhileOnScreen(m_Fountains, "Niveau3_Fontaine.wav");
        // Returning without NextStep keeps this step running, so the sound goes on being looked
        // after.
        return;
    default:
        return;
    }
    NextStep();
}
