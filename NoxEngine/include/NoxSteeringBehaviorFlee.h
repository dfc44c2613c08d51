#pragma once

#include "NoxSteeringBehavior.h"

// Runs from the target at full speed while it is within the panic distance.
class NoxSteeringBehaviorFlee : public NoxSteeringBehavior
{
public:
    NoxSteeringBehaviorFlee() = default;
    NoxVector3D Compute() override;
    void SetTarget(NoxVector3D const& target) { m_Target = target; }
    NoxVector3D GetTarget() const { return m_Target; }
    void SetPanicDistanceSqr(float distanceSquared) { m_PanicDistanceSqr = distanceSquared; }
    float GetPanicDistanceSqr() const { return m_PanicDistanceSqr; }

protected:
    NoxVector3D m_Target;
    float m_PanicDistanceSqr = 10000.0f; // squared world units
};
