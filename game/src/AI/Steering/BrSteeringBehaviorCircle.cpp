/*
 * Turns an owner that heads too directly at its target aside by an angle taken from the circle's
 * radius and the distance; a wider heading, or no target, gives no force.
 */
#include "BrSteeringBehaviorCircle.h"

#include "BrGameAsset.h"
#include "BrSteeringMath.h"
#include "NoxSteeringBehaviors.h"

#include <cmath>

namespace
{
constexpr float CIRCLE_FORCE = 500.0f;
} // namespace

BrSteeringBehaviorCircle::BrSteeringBehaviorCircle() : m_CircleRadius(400.0f) {}

void BrSteeringBehaviorCircle::SetCircleTarget(BrGameAsset* target) { m_CircleTarget = NoxGameAssetHandle(target); }

BrGameAsset* BrSteeringBehaviorCircle::GetCircleTarget() const { return m_CircleTarget.GetAs<BrGameAsset>(); }

NoxVector3D BrSteeringBehaviorCircle::Compute()
{
    BrGameAsset* target = GetCircleTarget();
    if (target == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    NoxMovingGameAsset* owner = m_pSteeringBehaviors->GetOwner();
    NoxVector3D velocity = owner->GetVelocity();
    velocity.Normalize();
    NoxVector3D toTarget = target->GetPosition() - owner->GetPosition();
    const float distance = toTarget.Normalize();
    // Cosine of the angle whose tangent is radius over distance: radius 400 at distance 300 gives
    // 300 / 500 = 0.6, about 53 degrees. A velocity closer to the target's direction than that is
    // pushed out to it.
    const float cosine = distance / std::sqrt(m_CircleRadius * m_CircleRadius + distance * distance);
    if (velocity.Dot(toTarget) > cosine)
        return BrSteeringMath::RotateZ(toTarget, BrSteeringMath::AcosDegrees(cosine)) * CIRCLE_FORCE;
    return NoxVector3D(0.0f, 0.0f, 0.0f);
}
