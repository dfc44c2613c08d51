/*
 * Brakes against the current velocity, harder at higher speed.
 */
#include "NoxSteeringBehaviorStop.h"

#include "NoxMovingGameAsset.h"
#include "NoxSteeringBehaviors.h"

NoxVector3D NoxSteeringBehaviorStop::Compute()
{
    NoxMovingGameAsset* owner = m_pSteeringBehaviors->GetOwner();
    const NoxVector3D velocity = owner->GetVelocity();
    NoxVector3D brake = NoxVector3D(0.0f, 0.0f, 0.0f) - velocity;
    float speed = 0.0f;
    if (brake != NoxVector3D(0.0f, 0.0f, 0.0f))
    {
        speed = velocity.Length();
        brake.Normalize();
    }
    // Speed 10, deceleration 0.3 and minimum speed 1 give a brake of 4; at rest it is zero.
    return brake * (speed * m_StopDeceleration + owner->GetMinSpeed());
}
