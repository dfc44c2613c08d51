/*
 * Steers toward the target at full speed whatever the distance, so it does not slow down on
 * approach.
 */
#include "NoxSteeringBehaviorSeek.h"

#include "NoxMovingGameAsset.h"
#include "NoxSteeringBehaviors.h"

NoxVector3D NoxSteeringBehaviorSeek::Compute()
{
    NoxMovingGameAsset* owner = m_pSteeringBehaviors->GetOwner();
    const NoxVector3D desired = (m_Target - owner->GetPosition()).NormalizedVector() * owner->GetMaxSpeed();
    return desired - owner->GetVelocity();
}
