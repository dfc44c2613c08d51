/*
 * Flees along x at full speed, away from x zero; an owner exactly there goes left.
 */
#include "BrSteeringBehaviorRunAway.h"

#include "NoxMovingGameAsset.h"
#include "NoxSteeringBehaviors.h"

NoxVector3D BrSteeringBehaviorRunAway::Compute()
{
    NoxMovingGameAsset* owner = m_pSteeringBehaviors->GetOwner();
    const float speed = owner->GetMaxSpeed();
    return NoxVector3D(owner->GetPosition().GetX() > 0.0f ? speed : -speed, 0.0f, 0.0f);
}
