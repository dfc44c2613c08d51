/*
 * Plays the TFox's boss scene: fade-in, a dialogue, his run-off, the fight, then an epilogue and
 * the hand-over. RunStep() works on one step per call; a case still waiting returns, and a
 * finished one breaks to the shared NextStep() at the end, so the order of the step values is the
 * order of the scene. During the battle it also watches the pieces of BrScriptTrigger0302Lustre
 * gathered at the first firing, and rehangs them once they are all down. The agents are created
 * parked far away and brought in when the fight starts.
 */
#include "BrScriptTrigger0303Start.h"

#include "BrAgent.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrScriptAgents.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrTFox.h"
#include "BrTFoxNames.h"
#include "BrWorld.h"

namespace
{
constexpr unsigned int TFOX_PANEL = 1;
constexpr unsigned int TFOX_HERO_PANEL = 2;
constexpr unsigned int TFOX_LEVEL = 3;
constexpr char const* TFOX_MUSIC = "Niveau3_SousScene3.wav";
// Far outside the scene; the agents stay here until BringIn() places them.
NoxVector3D const TFOX_AGENT_PARKING(120000.0f, -200000.0f, 0.0f);
NoxVector3D const TFOX_AGENT_ENTRY(800.0f, 0.0f, 0.0f);
// Far enough to carry him off the screen. STEP_PLACE cuts the walk short as soon as he is out of
// sight, so he need not reach it.
NoxVector3D const TFOX_RUN_OFF_TARGET(-10000.0f, 0.0f, 0.0f);
NoxVector3D const TFOX_WAITING_PLACE(-2800.0f, -120.0f, 0.0f); // in the scene, before the scroll
NoxVector3D const TFOX_PASSIVE_PLACE(-450.0f, -150.0f, 0.0f);
NoxVector3D const FACING_LEFT(-1.0f, 0.0f, 0.0f);
} // namespace

BrScriptTrigger0303Start::BrScriptTrigger0303Start()
    : BrBossScript(Frame{TFOX_LEVEL, TFOX_PASSIVE_PLACE, BrNames::TFox::ANIM_IDLE, true})
{
}

BrTFox* BrScriptTrigger0303Start::GetTFox() const
{
    return GetBoss<BrTFox>();
}

BrAgent* BrScriptTrigger0303Start::GetAgent(unsigned int index) const
{
    return index < AGENTS ? m_Agents[index].GetAs<BrAgent>() : nullptr;
}

void BrScriptTrigger0303Start::OnFirstFiring(BrPlayer*)
{
    // Emptied first, so that gathering again would not list a piece twice.
    m_Chandeliers.clear();
    GetWorld().ForEach<BrScriptTrigger0302Lustre>([this](BrScriptTrigger0302Lustre* piece)
                                                  { m_Chandeliers.emplace_back(piece); });
    FindBoss<BrTFox>("TFox", "the level ends once its enemies are down");
    FaceHeroes(FACING_LEFT, false);
    m_Timer = HOLD;
}

void BrScriptTrigger0303Start::CreateAgents()
{
    for (auto& agent : m_Agents)
        if (agent.Get() == nullptr)
            agent = NoxGameAssetHandle(
                BrScriptAgents::Create(GetGameAssetManager(), GetWorld(), TFOX_AGENT_PARKING, false));
}

bool BrScriptTrigger0303Start::AreChandeliersDown() const
{
    // Stays false while no piece has an obstacle left; otherwise an empty list would count as all
    // down and the battle would renew it every frame. With two pieces, one KO and one still
    // hanging, the answer is false too.
    bool any = false;
    for (NoxGameAssetHandle const& handle : m_Chandeliers)
    {
        auto const* piece = handle.GetAs<BrScriptTrigger0302Lustre>();
        BrObstacle const* lustre = piece != nullptr ? piece->GetLustre() : nullptr;
        if (lustre == nullptr)
            continue;
        if (!lustre->IsKO())
            return false;
        any = true;
    }
    return any;
}

void BrScriptTrigger0303Start::RenewChandeliers()
{
    // Reset() gives the obstacles their hit points back, which is what ends the condition that led
    // here.
    for (NoxGameAssetHandle const& handle : m_Chandeliers)
        if (auto* piece = handle.GetAs<BrScriptTrigger0302Lustre>())
            piece->Reset();
    for (unsigned int i = 0; i < AGENTS; ++i)
        if (BrAgent* agent = GetAgent(i))
            if (agent->IsKo())
                BrScriptAgents::BringIn(agent, GetWorld(), TFOX_AGENT_ENTRY, true);
}

void BrScriptTrigger0303Start::RunStep(float dt)
{
    // The steps from STEP_SIGHTING to STEP_FIGHT use tfox without a null test, so this check has
    // to stay ahead of the switch.
    if (WithoutBoss(STEP_MODE, STEP_BATTLE) || BeatenBeforeHisFight(STEP_MODE, STEP_BATTLE))
        return;
    BrTFox* tfox = GetTFox();
    BrPlayer* active = GetActivePlayer();
    switch (GetStep())
    {
    case STEP_GUARDS:
        if (!HoldThenFadeIn(dt))
            return;
        CreateAgents();
        break;
    case STEP_MODE:
        if (!StoryAfterFade(STEP_PLACE))
            return;
        // The players need their controls to walk towards him; STEP_SIGHTING takes them away again
        // for the dialogue.
        EnablePlayersControls(true);
        break;
    case STEP_SIGHTING:
        // The heroes walk the TFox into view.
        if (!WaitBossAt(tfox, tfox->GetPosition().GetX() > SIGHTING_X,
                        SIGHTING_X - tfox->GetPosition().GetX(), dt, NO_TIME_OUT,
                        "the TFox at his sighting place"))
            return;
        BeginIntroduction(false, true);
        EnablePlayersControls(false);
        SetDialogFromLoc(TFOX_PANEL, tfox, "LOC01073");
        break;
    case STEP_HERO_1:
        if (!Line(TFOX_HERO_PANEL, active, "LOC01074"))
            return;
        break;
    case STEP_TFOX_2:
        if (!Line(TFOX_PANEL, tfox, "LOC01075"))
            return;
        break;
    case STEP_HERO_2:
        if (!Line(TFOX_HERO_PANEL, active, "LOC01076"))
            return;
        break;
    case STEP_TFOX_3:
        if (!Line(TFOX_PANEL, tfox, "LOC01077"))
            return;
        break;
    case STEP_HERO_3:
        if (!Line(TFOX_HERO_PANEL, active, "LOC01078"))
            return;
        break;
    case STEP_RUN_OFF:
        // Lets the last line finish before he turns to run.
        if (!WaitTyping())
            return;
        // The script steers him from here on; STEP_PLACE gives this up again.
        tfox->SetIsScriptPuppet(true);
        Walk(tfox, TFOX_RUN_OFF_TARGET);
        break;
    case STEP_PLACE:
        // Being off the screen ends the step, while the distance measures the way left to the
        // target: at x -1200 it is 8800.
        if (!WaitBossAt(tfox, !tfox->IsOnScreen(), tfox->GetPosition().GetX() - TFOX_RUN_OFF_TARGET.GetX(),
                        dt, RUN_OFF_TIME_OUT, "the TFox off the screen"))
            return;
        // Steering and velocity are cleared before the move, or he would go on running towards the
        // old target from his new place.
        StopSteering(tfox);
        tfox->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        // The waiting place is given for the unscrolled scene, so the scroll so far is added: an
        // offset of 500 turns x -2800 into -2300.
        tfox->SetPosition(TFOX_WAITING_PLACE + GetWorld().ScrollOffset());
        tfox->SetIsScriptPuppet(false);
        // The scene's music; the TFox fights once the heroes reach him.
        StartFight(nullptr, -1, TFOX_MUSIC, false);
        break;
    case STEP_FIGHT:
        if (!WaitBossAt(tfox, tfox->GetPosition().GetX() > FIGHT_X, FIGHT_X - tfox->GetPosition().GetX(), dt,
                        NO_TIME_OUT, "the TFox at his fight's place"))
            return;
        // StartFight() was given no boss in STEP_PLACE, so his AI is switched on here, together
        // with the agents' entry.
        tfox->SetIsAIActive(true);
        for (unsigned int i = 0; i < AGENTS; ++i)
            BrScriptAgents::BringIn(GetAgent(i), GetWorld(), TFOX_AGENT_ENTRY, true);
        break;
    case STEP_BATTLE:
        // The clock stops in the frame the defeat is seen.
        if (!WaitDefeat())
        {
            // Looked at only while he is undefeated, so nothing is rehung during the finisher.
            if (AreChandeliersDown())
                RenewChandeliers();
            return;
        }
        // Agents still in play stop acting before the finisher and the epilogue.
        for (unsigned int i = 0; i < AGENTS; ++i)
            if (BrAgent* agent = GetAgent(i))
                agent->SetIsAIActive(false);
        break;
    case STEP_FINISHER:
        if (!FinisherThenEpilogue(dt, STEP_FADE_OUT))
            return;
        SetDialogFromLoc(TFOX_PANEL, tfox, "LOC01079");
        break;
    case STEP_HERO_EPILOGUE:
        if (!Line(TFOX_HERO_PANEL, active, "LOC01080"))
            return;
        break;
    case STEP_TFOX_EPILOGUE:
        if (!Line(TFOX_PANEL, tfox, "LOC01081"))
            return;
        break;
    case STEP_HERO_LAST:
        // The hero's last word takes the TFox's panel.
        if (!Line(TFOX_PANEL, active, "LOC01082"))
            return;
        break;
    case STEP_FADE_OUT:
        if (!FadeOutAfterLines())
            return;
        break;
    case STEP_HAND_OVER:
        // The step to end on is passed along, so this returns instead of breaking; NextStep()
        // would move on from it.
        HandOverAfterFade(STEP_DONE);
        return;
    default:
        return;
    }
    NextStep();
}
