/*
 * Steers toward a target at a speed proportional to the distance left.
 */
#include "NoxSteeringBehaviorArrive.h"

#include "NoxMovingGameAsset.h"
#include "NoxSteeringBehaviors.h"

NoxVector3D NoxSteeringBehaviorArrive::Compute()
{
    NoxMovingGameAsset* owner = m_pSteeringBehaviors->GetOwner();
    NoxVector3D toTarget = m_Target - owner->GetPosition();
    float distance = 0.0f;
    if (toTarget != NoxVector3D(0.0f, 0.0f, 0.0f))
        distance = toTarget.Normalize();
    if (!(distance > 0.0f))
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    // At distance 100 with m_Deceleration 2, the wanted speed is 50, less the current velocity.
    return toTarget * (distance / m_Deceleration) - owner->GetVelocity();
}
