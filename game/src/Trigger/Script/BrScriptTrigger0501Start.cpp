/*
 * Opens the rooftop scene: two agents are frozen and damage is switched off, the active hero and
 * the first agent talk, and then both agents start to fight. Each line waits until the one before
 * has been typed out, and the shared opening runs ahead of these steps.
 */
#include "BrScriptTrigger0501Start.h"

#include "BrAgent.h"
#include "BrPlayer.h"
#include "BrWorld.h"

namespace
{
constexpr unsigned int ROOF_LEVEL = 5;
// Queued in this order. The count passed to QueueSounds() is written out as 2, so it has to change
// along with this list.
char const* const ROOF_FIGHT_SOUNDS[] = {"Gen_Fight.wav", "Niveau5_SousScene1.wav"};
} // namespace

BrAgent* BrScriptTrigger0501Start::GetAgent(unsigned int index) const
{
    // Any other index gives null, so the array is not read past its end.
    return index < 2 ? m_Agents[index].GetAs<BrAgent>() : nullptr;
}

void BrScriptTrigger0501Start::OnFirstFiring(BrPlayer*)
{
    m_Agents[0] = NoxGameAssetHandle(Freeze<BrAgent>(0, "first agent"));
    // The index picks a different agent from the first. This one has no lines, but joins the
    // fight.
    m_Agents[1] = NoxGameAssetHandle(Freeze<BrAgent>(1, "second agent"));
    TurnHeroes();
    GetWorld().SetDamageOn(false);
    m_Timer = HOLD;
}

void BrScriptTrigger0501Start::RunStep(float dt)
{
    BrAgent* agent = GetAgent(0);
    // The level's music waits for the fight.
    if (RunOpening(dt, nullptr, CardControls::HELD, ROOF_LEVEL))
        return;
    switch (GetStep())
    {
    case STEP_HERO_LINE:
        // STEP_FIGHT is handed over as the step to go to when there is no story to tell.
        if (!TitleDoneInStory(dt, STEP_FIGHT))
            return;
        if (!WaitTyping())
            return;
        ClearDialog();
        SetDialogFromLoc(FIRST_PANEL, GetActivePlayer(), "LOC01103");
        break;
    case STEP_AGENT_LINE:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(SECOND_PANEL, agent, Wording("LOC01104", "LOC01105"));
        break;
    case STEP_HERO_LINE_2:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(FIRST_PANEL, GetActivePlayer(), "LOC01106");
        break;
    case STEP_AGENT_LINE_2:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(SECOND_PANEL, agent, Wording("LOC01107", "LOC01108"));
        break;
    case STEP_AGENT_LINE_3:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(SECOND_PANEL, agent, "LOC01109");
        break;
    case STEP_HERO_LINE_3:
        if (!WaitTyping())
            return;
        SetDialogFromLoc(FIRST_PANEL, GetActivePlayer(), Wording("LOC01110", "LOC01111"));
        break;
    case STEP_FIGHT:
        // Holds the fight until the hero's last line is typed out.
        if (!WaitTyping())
            return;
        StartFight({GetAgent(0), GetAgent(1)}, false);
        // The fight sound first, the level's music once it has stopped.
        QueueSounds(ROOF_FIGHT_SOUNDS, 2);
        break;
    default:
        return;
    }
    NextStep();
}
