#pragma once

#include "NoxSteeringBehavior.h"

// Brakes against the velocity, harder the faster the object goes.
class NoxSteeringBehaviorStop : public NoxSteeringBehavior
{
public:
    NoxSteeringBehaviorStop() = default;
    NoxVector3D Compute() override;
    void SetStopDeceleration(float deceleration) { m_StopDeceleration = deceleration; }
    float GetStopDeceleration() const { return m_StopDeceleration; }

protected:
    float m_StopDeceleration = 0.9f; // braking per unit of speed, on top of the minimum speed
};
