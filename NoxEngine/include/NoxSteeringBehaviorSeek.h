#pragma once

#include "NoxSteeringBehavior.h"

// Heads for the target at full speed.
class NoxSteeringBehaviorSeek : public NoxSteeringBehavior
{
public:
    NoxSteeringBehaviorSeek() = default;
    NoxVector3D Compute() override;
    void SetTarget(NoxVector3D const& target) { m_Target = target; }
    NoxVector3D GetTarget() const { return m_Target; }

protected:
    NoxVector3D m_Target;
};
