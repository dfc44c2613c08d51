/*
 * Brings an Agent to the point in front of his target and asks for the hit state once he stands
 * there within reach. The target is looked up again every frame, and losing it sends him back to
 * deciding. While other Agents are ahead of him he keeps to a queueing distance instead of the
 * front place. The owner must be a BrAgent, because the pursuit behaviour is fetched through a
 * static cast. The charge state shares the pursuit start and the position test.
 */
#include "BrAIStateAgentAttack.h"

#include "BrAIStateAgentDecide.h"
#include "BrAIStateAgentHit.h"
#include "BrAgent.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorPursuitFront.h"
#include "NoxRandom.h"

BrAIStateAgentAttack::BrAIStateAgentAttack(BrEnemy* owner, BrPlayer* target)
    : BrAIState(owner), m_Target(target)
{
}

BrAIStateAgentAttack::~BrAIStateAgentAttack() = default;

BrPlayer* BrAIStateAgentAttack::GetTarget() const
{
    return m_Target.GetAs<BrPlayer>();
}

// Only adds the pursuit: the state that calls this has to remove it again in its own Exit.
void BrAIStateAgentAttack::StartPursuitFront(BrEnemy* agent, BrPlayer* target)
{
    agent->SetAITarget(target, true);
    BrSteeringBehaviorPursuitFront* pursuit = static_cast<BrAgent*>(agent)->GetPuisuitFrontBehavior();
    pursuit->SetEvader(target);
    agent->AddSteering(pursuit);
}

void BrAIStateAgentAttack::Enter()
{
    StartPursuitFront(m_pOwner, GetTarget());
}

bool BrAIStateAgentAttack::InPosition(BrEnemy const* agent, BrPlayer const* target)
{
    if (!BrEnemyRoster::LineReach(agent->GetHitRange(agent->GetCurrentDafaultHit()))
             .Reaches(agent, const_cast<BrPlayer*>(target)))
        return false;
    // The unit vector from the Agent to the target against the side the target faces.
    const NoxVector3D u = BrEnemyRoster::DirectionTo(agent, target);
    // The sign makes the product positive on the side the target faces. A target facing left gives
    // 1, so an Agent level with him on his left, with u.x = 1, scores 1, and one on his right
    // scores -1. A direction of exactly 0 counts as left.
    const float front = target->GetDirection().GetX() <= 0.0f ? 1.0f : -1.0f;
    return u.GetX() * front > FRONT_COSINE;
}

unsigned int BrAIStateAgentAttack::CountAgentsAhead(BrEnemy const* agent, BrPlayer const* target)
{
    // The filter makes other kinds of enemies in front of the target count for nothing in the
    // queue.
    return target->CountFrontAttackersBefore(
        agent, [](BrEnemy const* enemy) { return dynamic_cast<BrAgent const*>(enemy) != nullptr; });
}

void BrAIStateAgentAttack::Update(float)
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    m_Target = NoxGameAssetHandle(target);
    if (target == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateAgentDecide(m_pOwner));
        return;
    }
    // Tested before the queue, so an Agent who already stands in position strikes even if others
    // are ahead of him.
    if (InPosition(m_pOwner, target))
    {
        m_pOwner->RequestAIState(new BrAIStateAgentHit(m_pOwner, target));
        return;
    }
    BrSteeringBehaviorPursuitFront* pursuit = static_cast<BrAgent*>(m_pOwner)->GetPuisuitFrontBehavior();
    if (CountAgentsAhead(m_pOwner, target) == 0)
    {
        pursuit->SetFrontDirOffsetAngle(0.0f);
        pursuit->SetFrontDirOffsetDist(FRONT_DISTANCE);
        pursuit->SetKeepInView(false);
        return;
    }
    // Drawn anew in every waiting frame, so the point he makes for keeps shifting around the
    // target's front.
    pursuit->SetFrontDirOffsetAngle(static_cast<float>(NoxRandom::Next() % QUEUE_ANGLES - QUEUE_ANGLES / 2));
    pursuit->SetFrontDirOffsetDist(QUEUE_DISTANCE);
    // The others wait their turn where the players see them, not past the edge the hero faces.
    pursuit->SetKeepInView(true);
}

void BrAIStateAgentAttack::Exit()
{
    // The behaviour belongs to the Agent and is used by other states too, so the flag must not
    // stay set after this one.
    static_cast<BrAgent*>(m_pOwner)->GetPuisuitFrontBehavior()->SetKeepInView(false);
    m_pOwner->RemoveSteering(static_cast<BrAgent*>(m_pOwner)->GetPuisuitFrontBehavior());
}
