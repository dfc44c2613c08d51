#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxSteeringBehavior.h"

class BrCharacter;
class NoxSteeringBehaviorArrive;
class NoxSteeringBehaviorStop;

// Places the owner between the target (to protect) and the threat (to keep away), at the midpoint of
// where both will be; within 100 of that point it brakes.
class BrSteeringBehaviorInterpose : public NoxSteeringBehavior
{
public:
    BrSteeringBehaviorInterpose();
    // A copy has inner behaviours of its own and the same target and threat.
    BrSteeringBehaviorInterpose(BrSteeringBehaviorInterpose const& other);
    BrSteeringBehaviorInterpose& operator=(BrSteeringBehaviorInterpose const& other);
    ~BrSteeringBehaviorInterpose() override;

    // Zero while either character is unset or deleted.
    NoxVector3D Compute() override;
    // Binds itself, then its arrive and stop behaviours.
    void SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors) override;

    void SetTarget(BrCharacter* target);
    void SetThreat(BrCharacter* threat);
    BrCharacter* GetTarget() const;
    BrCharacter* GetThreat() const;
    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive; }
    NoxSteeringBehaviorStop* GetStopBehavior() const { return m_pStop; }

private:
    NoxSteeringBehaviorArrive* m_pArrive; // owned
    NoxSteeringBehaviorStop* m_pStop;     // owned
    NoxGameAssetHandle m_Target;
    NoxGameAssetHandle m_Threat;
};
