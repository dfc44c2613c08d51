#pragma once

#include "NoxSteeringBehavior.h"

// Drifts at random: a target on a circle ahead of the object along the world x axis is jittered a little
// on every call. The jitter comes from the program's seedable random source.
class NoxSteeringBehaviorWander : public NoxSteeringBehavior
{
public:
    NoxSteeringBehaviorWander() = default;
    NoxVector3D Compute() override;
    NoxVector3D GetWanderTarget() const { return m_WanderTarget; }

protected:
    float m_WanderDistance = 10.0f; // world units from the object to the circle's centre, along x
    float m_WanderRadius = 10.0f;   // world units
    float m_WanderJitter = 1.0f; // largest change of the target per call, before it is put back on the circle
    NoxVector3D m_WanderTarget = NoxVector3D(10.0f, 0.0f, 0.0f); // on the circle, relative to its centre
};
