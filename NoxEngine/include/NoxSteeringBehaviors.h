#pragma once

#include "NoxTObjectArray.h"
#include "NoxVector3D.h"

class NoxMovingGameAsset;
class NoxSteeringBehavior;

// The steering set of a moving game object: an ordered list of behaviours whose forces are summed.
// It does not own the behaviours; a behaviour deleted while in the set leaves it by itself.
class NoxSteeringBehaviors
{
public:
    explicit NoxSteeringBehaviors(NoxMovingGameAsset* owner);
    // A copy keeps the owner and starts empty; assignment copies only the owner.
    NoxSteeringBehaviors(NoxSteeringBehaviors const& other);
    NoxSteeringBehaviors& operator=(NoxSteeringBehaviors const& other);
    // Releases the behaviours still in the set, so none keeps pointing at it.
    virtual ~NoxSteeringBehaviors();

    NoxMovingGameAsset* GetOwner() const { return m_pOwner; }

    // Adds once and binds the behaviour to this set.
    void AddSteeringBehavior(NoxSteeringBehavior* behavior);
    // Removes it when present; unbinds it in every case.
    void RemoveSteeringBehavior(NoxSteeringBehavior* behavior);
    // Releases from the last added to the first.
    void RemoveAllSteeringBehaviors();
    unsigned int GetSteeringBehaviorCount() const { return m_Behaviors.GetSize(); }

    // Asks the memory for the list (depth 0), then for the behaviours in it (depth 1), ahead of a Compute.
    void PrefetchBehaviors(unsigned int depth) const;

    // The plain sum of every behaviour's force, in set order; (0, 0, 0) for an empty set.
    NoxVector3D Compute();

private:
    NoxMovingGameAsset* m_pOwner;
    NoxTObjectArray<NoxSteeringBehavior*> m_Behaviors;
};
