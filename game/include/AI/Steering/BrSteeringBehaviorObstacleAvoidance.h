#pragma once

#include "NoxSteeringBehavior.h"

// A placeholder that states may hold in the set; its force is always zero.
class BrSteeringBehaviorObstacleAvoidance : public NoxSteeringBehavior
{
public:
    BrSteeringBehaviorObstacleAvoidance() = default;

    NoxVector3D Compute() override { return NoxVector3D(0.0f, 0.0f, 0.0f); }
};
