/*
 * Steers straight away from the target at full speed, but only within the panic distance.
 */
#include "NoxSteeringBehaviorFlee.h"

#include "NoxMovingGameAsset.h"
#include "NoxSteeringBehaviors.h"

NoxVector3D NoxSteeringBehaviorFlee::Compute()
{
    NoxMovingGameAsset* owner = m_pSteeringBehaviors->GetOwner();
    const NoxVector3D away = owner->GetPosition() - m_Target;
    // Squared lengths spare a square root; a target exactly on the limit still counts.
    if (away.LengthSquared() > m_PanicDistanceSqr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    const NoxVector3D desired = away.NormalizedVector() * owner->GetMaxSpeed();
    return desired - owner->GetVelocity();
}
