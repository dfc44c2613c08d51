/*
 * Leads the owner round a target by aiming at a point on the orbit a small step ahead of his
 * present bearing. The point is worked out afresh at each Compute, so he is drawn onto the radius
 * from inside or outside while he goes round. Without a target there is no force.
 */
#include "BrSteeringBehaviorOrbit.h"

#include "BrGameAsset.h"
#include "BrSteeringMath.h"
#include "NoxSteeringBehaviors.h"

namespace
{
constexpr float ORBIT_STEP = 10.0f; // degrees ahead of the owner's bearing
} // namespace

BrSteeringBehaviorOrbit::BrSteeringBehaviorOrbit() : m_OrbitRadius(200.0f), m_OrbitDirection(-1.0f) {}

// A copy takes target and radius but starts in direction -1; assignment leaves the direction as it
// was.
BrSteeringBehaviorOrbit::BrSteeringBehaviorOrbit(BrSteeringBehaviorOrbit const& other)
    : NoxSteeringBehavior(other), m_OrbitTarget(other.m_OrbitTarget), m_OrbitRadius(other.m_OrbitRadius),
      m_OrbitDirection(-1.0f)
{
}

BrSteeringBehaviorOrbit& BrSteeringBehaviorOrbit::operator=(BrSteeringBehaviorOrbit const& other)
{
    NoxSteeringBehavior::operator=(other);
    m_OrbitTarget = other.m_OrbitTarget;
    m_OrbitRadius = other.m_OrbitRadius;
    return *this;
}

void BrSteeringBehaviorOrbit::SetOrbitTarget(BrGameAsset* target) { m_OrbitTarget = NoxGameAssetHandle(target); }

BrGameAsset* BrSteeringBehaviorOrbit::GetOrbitTarget() const { return m_OrbitTarget.GetAs<BrGameAsset>(); }

NoxVector3D BrSteeringBehaviorOrbit::Compute()
{
    BrGameAsset* target = GetOrbitTarget();
    if (target == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    NoxMovingGameAsset* owner = m_pSteeringBehaviors->GetOwner();
    NoxVector3D radial = owner->GetPosition() - target->GetPosition();
    radial.Normalize();
    const NoxVector3D turned = BrSteeringMath::RotateZ(radial, ORBIT_STEP * m_OrbitDirection);
    // With radius 200 and the owner 300 away, the point lies about 197 out along his bearing and
    // 35 to the side, so he moves inwards as he turns.
    NoxVector3D toPoint = target->GetPosition() + turned * m_OrbitRadius - owner->GetPosition();
    toPoint.Normalize();
    return toPoint * target->GetMaxSpeed();
}
