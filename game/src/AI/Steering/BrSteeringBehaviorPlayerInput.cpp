/*
 * Steers a player from the controls: the held directions give a wanted velocity at full speed, and
 * the result is the change needed to get there from the current velocity.
 */
#include "BrSteeringBehaviorPlayerInput.h"

#include "BrPlayer.h"
#include "NoxSteeringBehaviors.h"

NoxVector3D BrSteeringBehaviorPlayerInput::Compute()
{
    auto* player = dynamic_cast<BrPlayer*>(m_pSteeringBehaviors->GetOwner());
    if (player == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    const float up = player->TestControlMap(ACTION_UP);
    const float down = player->TestControlMap(ACTION_DOWN);
    const float left = player->TestControlMap(ACTION_LEFT);
    const float right = player->TestControlMap(ACTION_RIGHT);
    const NoxVector3D desired = NoxVector3D(right - left, up - down, 0.0f) * player->GetMaxSpeed();
    return desired - player->GetVelocity();
}
