#pragma once

#include "NoxVector3D.h"

class NoxSteeringBehaviors;

// Turns the state of a moving game object into one force each time it is asked. Behaviours belong to
// whoever created them; a steering set only holds them. A copy is never bound to a set.
class NoxSteeringBehavior
{
public:
    NoxSteeringBehavior() = default;
    NoxSteeringBehavior(NoxSteeringBehavior const& other);
    // Keeps this behaviour's own binding.
    NoxSteeringBehavior& operator=(NoxSteeringBehavior const& other);
    // Leaves the set it is in, so the set never computes a deleted behaviour.
    virtual ~NoxSteeringBehavior();

    // Only called on a bound behaviour; the owner is GetSteeringBehaviors()->GetOwner().
    virtual NoxVector3D Compute() = 0;
    virtual void SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors);
    NoxSteeringBehaviors* GetSteeringBehaviors() const { return m_pSteeringBehaviors; }

protected:
    NoxSteeringBehaviors* m_pSteeringBehaviors = nullptr; // the set it belongs to; not owned
};
