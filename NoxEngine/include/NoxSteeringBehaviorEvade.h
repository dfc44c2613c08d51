#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxSteeringBehavior.h"
#include "NoxTObjectArray.h"

class NoxMovingGameAsset;
class NoxSteeringBehaviorFlee;
class NoxSteeringBehaviorStop;

// Flees the predicted positions of the pursuers closer than the friendly distance; brakes when none is.
class NoxSteeringBehaviorEvade : public NoxSteeringBehavior
{
public:
    NoxSteeringBehaviorEvade();
    // A copy has inner behaviours of its own and the same pursuers and friendly distance.
    NoxSteeringBehaviorEvade(NoxSteeringBehaviorEvade const& other);
    NoxSteeringBehaviorEvade& operator=(NoxSteeringBehaviorEvade const& other);
    ~NoxSteeringBehaviorEvade() override;

    NoxVector3D Compute() override;
    // Binds the inner flee, then the inner stop behaviour to the same set.
    void SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors) override;

    // Also makes the inner flee's panic distance squared distance x distance.
    void SetFriendlyDistance(float distance);
    float GetFriendlyDistance() const { return m_FriendlyDistance; }
    // Lists an object once. Pursuers that are deleted are skipped from then on.
    void AddPursurer(NoxMovingGameAsset* pursuer);
    unsigned int GetPursurerCount() const { return m_Pursuers.GetSize(); }
    // Null for a pursuer that has been deleted.
    NoxMovingGameAsset* GetPursurer(unsigned int index) const;

protected:
    float m_FriendlyDistance;         // world units
    NoxSteeringBehaviorFlee* m_pFlee; // owned
    NoxSteeringBehaviorStop* m_pStop; // owned, braking 0.3
    NoxTObjectArray<NoxGameAssetHandle> m_Pursuers;
};
