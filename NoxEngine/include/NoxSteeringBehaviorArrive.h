#pragma once

#include "NoxSteeringBehavior.h"

// Heads for the target at a speed proportional to the distance left, so the object slows down as it
// gets there (the object's maximum speed caps it).
class NoxSteeringBehaviorArrive : public NoxSteeringBehavior
{
public:
    NoxSteeringBehaviorArrive() = default;
    NoxVector3D Compute() override;
    void SetTarget(NoxVector3D const& target) { m_Target = target; }
    NoxVector3D GetTarget() const { return m_Target; }
    void SetArriveDeceleration(float deceleration) { m_Deceleration = deceleration; }
    float GetArriveDeceleration() const { return m_Deceleration; }

protected:
    NoxVector3D m_Target;
    float m_Deceleration = 0.3f; // seconds: the desired speed is distance / deceleration
};
