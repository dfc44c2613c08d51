#pragma once

#include "NoxSteeringBehavior.h"

// Moves a hero from the four direction actions of its player's control map: the desired velocity is
// (right - left, up - down) times the maximum speed, not normalised; the force is that minus the velocity.
class BrSteeringBehaviorPlayerInput : public NoxSteeringBehavior
{
public:
    BrSteeringBehaviorPlayerInput() = default;

    // Zero for an owner that is not a player.
    NoxVector3D Compute() override;
};
