/*
 * Lets an Agent stand and think, then picks his next move. Enter sends an armed Agent to the taser
 * attack and sets the thinking time; Update strikes at once if the target comes within reach, and
 * otherwise runs the clock. When the time is up, EndThinkingTime chooses between the one strong
 * charge, the ordinary attack and more thinking. At any moment he either stands still or steps
 * back into view, and StandOrStepIn switches between the two steering behaviours.
 */
#include "BrAIStateAgentDecide.h"

#include "BrAIStateAgentAttack.h"
#include "BrAIStateAgentCharge.h"
#include "BrAIStateAgentHit.h"
#include "BrAIStateAgentTaserAttack.h"
#include "BrAgent.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorPursuitFront.h"
#include "BrView.h"
#include "BrWorld.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <vector>

BrAIStateAgentDecide::BrAIStateAgentDecide(BrEnemy* owner) : BrAIStateDecide(owner) {}

BrAIStateAgentDecide::~BrAIStateAgentDecide() = default;

void BrAIStateAgentDecide::Enter()
{
    auto* agent = static_cast<BrAgent*>(m_pOwner);
    if (agent->GetWeaponID() != 0)
    {
        // The hunted hero, else the first; with no hero in the game there is nobody to go for.
        BrPlayer* target = BrEnemyRoster::TargetPlayer(agent);
        if (target == nullptr)
            target = agent->GetWorld().PlayerAt(0);
        // The method goes on after this request, so an armed Agent gets his steering and thinking
        // time too; Exit takes the steering off again.
        if (target != nullptr)
            agent->RequestAIState(new BrAIStateAgentTaserAttack(agent, target));
    }
    StandOrStepIn(BrEnemyRoster::TargetPlayer(agent));
    // The wait depends on whether his strong hit is already spent.
    const float drawn = agent->GetHasUberHit() ? DrawThinkingTime(THINK_LATER, THINK_TENTHS)
                                               : DrawThinkingTime(THINK_FIRST, THINK_TENTHS);
    // The draw may come out shorter than SHORTEST_THINK, which is the least he waits.
    StartThinking(std::max(drawn, SHORTEST_THINK));
}

void BrAIStateAgentDecide::Update(float dt)
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    // Without a target the clock stands still and the steering stays as it was.
    if (target == nullptr)
        return;
    StandOrStepIn(target);
    m_pOwner->SetDirection(BrEnemyRoster::DirectionTo(m_pOwner, target));
    // Comes before Think, so a target who walks into his reach is struck without waiting for the
    // clock.
    if (BrEnemyRoster::LineReach(m_pOwner->GetHitRange(m_pOwner->GetCurrentDafaultHit()))
            .Reaches(m_pOwner, target))
    {
        m_pOwner->RequestAIState(new BrAIStateAgentHit(m_pOwner, target));
        return;
    }
    Think(dt);
}

// Called on entry and again in each frame with a target, so it must change the steering only when
// the Agent crosses the view's edge. A null target makes him stand wherever he is.
void BrAIStateAgentDecide::StandOrStepIn(BrPlayer* target)
{
    BrSteeringBehaviorPursuitFront* pursuit = static_cast<BrAgent*>(m_pOwner)->GetPuisuitFrontBehavior();
    NoxSteeringBehaviorStop* stop = m_pOwner->GetStopBehavior();
    // Past the view's edge (where he came in, or where a charge left him) he would think, and wait for a
    // colleague's charge, where nobody sees him: he first steps in the way a waiting Agent keeps to the view.
    if (target != nullptr && !BrView::IsWithin(m_pOwner))
    {
        pursuit->SetEvader(target);
        // A non-null set means the pursuit is already running: the evader has just been refreshed,
        // and nothing else needs setting up.
        if (pursuit->GetSteeringBehaviors() != nullptr)
            return;
        // Stop and pursuit take turns, as a stop left in the set would work against the step into
        // view.
        m_pOwner->RemoveSteering(stop);
        pursuit->SetFrontDirOffsetAngle(0.0f);
        pursuit->SetFrontDirOffsetDist(BrAIStateAgentAttack::QUEUE_DISTANCE);
        pursuit->SetKeepInView(true);
        m_pOwner->AddSteering(pursuit);
        return;
    }
    // Back in view, or without a target: the pursuit ends and its flag is cleared before the stop
    // takes over.
    if (pursuit->GetSteeringBehaviors() != nullptr)
    {
        pursuit->SetKeepInView(false);
        m_pOwner->RemoveSteering(pursuit);
    }
    // The set is tested first so that the stop is not added a second time on later frames.
    if (stop != nullptr && stop->GetSteeringBehaviors() == nullptr)
        m_pOwner->AddSteering(stop);
}

void BrAIStateAgentDecide::ThinkAgain()
{
    StartThinking(DrawThinkingTime(THINK_AGAIN, THINK_AGAIN_TENTHS));
}

void BrAIStateAgentDecide::EndThinkingTime()
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (target == nullptr)
        return;
    // A target with no hit points left is not attacked; the Agent draws another wait and looks
    // again.
    if (target->GetCurrentHitPoints() < 1)
    {
        ThinkAgain();
        return;
    }
    auto* agent = static_cast<BrAgent*>(m_pOwner);
    // An Agent who has had his strong hit goes to the ordinary attack. One who has not may charge
    // only while no colleague is charging, and thinks again until then.
    if (agent->GetHasUberHit())
        agent->RequestAIState(new BrAIStateAgentAttack(agent, target));
    else if (CountChargingColleagues(agent) > 0)
        ThinkAgain();
    else
        agent->RequestAIState(new BrAIStateAgentCharge(agent, target));
}

// Judges each colleague by the current state of his AI machine and leaves the asking Agent out.
// With three Agents of whom one other is charging, the result is 1. The filter lets only BrAgent
// objects through, which is what makes the static cast in the loop valid.
unsigned int BrAIStateAgentDecide::CountChargingColleagues(BrEnemy const* agent)
{
    std::vector<NoxGameAsset*> const& agents = agent->GetWorld().Selected(
        [](NoxGameAsset const* object)
        { return KindCast<BrEnemy>(object) && dynamic_cast<BrAgent const*>(object); });
    unsigned int count = 0;
    for (NoxGameAsset* object : agents)
    {
        auto* other = static_cast<BrAgent*>(object);
        if (other != agent &&
            dynamic_cast<BrAIStateAgentCharge*>(other->GetAIStateMachine()->GetCurrentState()) != nullptr)
            ++count;
    }
    return count;
}

void BrAIStateAgentDecide::Exit()
{
    // Either behaviour may be the active one when the state ends, so both are taken off.
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    BrSteeringBehaviorPursuitFront* pursuit = static_cast<BrAgent*>(m_pOwner)->GetPuisuitFrontBehavior();
    pursuit->SetKeepInView(false);
    m_pOwner->RemoveSteering(pursuit);
}
