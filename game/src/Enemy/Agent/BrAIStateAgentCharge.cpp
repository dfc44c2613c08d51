#include "BrAIStateAgentCharge.h"

#include "BrAIStateAgentAttack.h"
#include "BrAIStateAgentDecide.h"
#include "BrAIStateAgentUberHit.h"
#include "BrAgent.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorPursuitFront.h"
#include "NoxRandom.h"

BrAIStateAgentCharge::BrAIStateAgentCharge(BrEnemy* owner, BrPlayer* target)
    : BrAIState(owner), m_Target(target), m_ChargeTime(0.0f)
{
}

BrAIStateAgentCharge::~BrAIStateAgentCharge() = default;

BrPlayer* BrAIStateAgentCharge::GetTarget() const
{
    return m_Target.GetAs<BrPlayer>();
}

void BrAIStateAgentCharge::Enter()
{
    BrAIStateAgentAttack::StartPursuitFront(m_pOwner, GetTarget());
    // At a hero who faces the view's edge the point in front lies past it, where the Agent would wait
    // unseen and out of everybody's reach: the rush stops inside the edge, and one who stands past it
    // comes back in.
    static_cast<BrAgent*>(m_pOwner)->GetPuisuitFrontBehavior()->SetKeepInView(true);
    m_ChargeTime = SHORTEST_CHARGE + static_cast<float>(NoxRandom::Next() % CHARGE_SECONDS);
}

void BrAIStateAgentCharge::Update(float dt)
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    m_Target = NoxGameAssetHandle(target);
    if (target == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateAgentDecide(m_pOwner));
        return;
    }
    if (BrAIStateAgentAttack::InPosition(m_pOwner, target))
        m_pOwner->RequestAIState(new BrAIStateAgentUberHit(m_pOwner, target));
    if (m_ChargeTime <= 0.0f)
        return;
    m_ChargeTime -= dt;
    // A strong hit asked in the same frame is already pending and wins.
    if (m_ChargeTime <= 0.0f)
        m_pOwner->RequestAIState(new BrAIStateAgentDecide(m_pOwner));
}

void BrAIStateAgentCharge::Exit()
{
    static_cast<BrAgent*>(m_pOwner)->GetPuisuitFrontBehavior()->SetKeepInView(false);
    m_pOwner->RemoveSteering(static_cast<BrAgent*>(m_pOwner)->GetPuisuitFrontBehavior());
}
