#include "BrAIStateRunAway.h"

#include "BrEnemy.h"
#include "BrGameConstants.h"
#include "BrSteeringBehaviorRunAway.h"
#include "NoxSteeringBehaviors.h"

namespace
{
// An enemy running right goes twice the view's half width past the middle before it is switched off.
constexpr float RUN_AWAY_RIGHT_BOUND = 2.0f * BrGameConstants::VIEW_HALF_WIDTH; // world units
constexpr float RUN_AWAY_LEFT_BOUND = -BrGameConstants::VIEW_HALF_WIDTH;        // world units
} // namespace

BrAIStateRunAway::BrAIStateRunAway(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateRunAway::~BrAIStateRunAway() = default;

void BrAIStateRunAway::Enter()
{
    NoxSteeringBehaviors* behaviors = m_pOwner->GetSteeringBehaviors();
    behaviors->RemoveAllSteeringBehaviors();
    if (BrSteeringBehaviorRunAway* runAway = m_pOwner->GetRunAwayBehavior())
        behaviors->AddSteeringBehavior(runAway);
}

void BrAIStateRunAway::Update(float)
{
    if (!m_pOwner->GetEnabled())
        return;
    const float x = m_pOwner->GetPosition().GetX();
    const float halfWidth = m_pOwner->GetWidth() / 2.0f;
    if (x > RUN_AWAY_RIGHT_BOUND + halfWidth || x < RUN_AWAY_LEFT_BOUND - halfWidth)
    {
        m_pOwner->SetEnabled(false, true);
        m_pOwner->SetRender(false, true);
    }
}
