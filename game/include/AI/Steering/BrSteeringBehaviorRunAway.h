#pragma once

#include "NoxSteeringBehavior.h"

// Full speed along x, away from the middle of the view toward the nearer side; x = 0 runs toward -x.
class BrSteeringBehaviorRunAway : public NoxSteeringBehavior
{
public:
    BrSteeringBehaviorRunAway() = default;

    NoxVector3D Compute() override;
};
