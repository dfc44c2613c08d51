#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxSteeringBehavior.h"

class NoxMovingGameAsset;
class NoxSteeringBehaviorArrive;

// Arrives at where the evader will be: at its current position when the two face each other, otherwise
// at a position predicted from its velocity.
class NoxSteeringBehaviorPursuit : public NoxSteeringBehavior
{
public:
    NoxSteeringBehaviorPursuit();
    // A copy pursues the same evader with an arrive behaviour of its own.
    NoxSteeringBehaviorPursuit(NoxSteeringBehaviorPursuit const& other);
    NoxSteeringBehaviorPursuit& operator=(NoxSteeringBehaviorPursuit const& other);
    ~NoxSteeringBehaviorPursuit() override;

    // (0, 0, 0) when there is no evader or it has been deleted.
    NoxVector3D Compute() override;
    // Binds the inner arrive behaviour to the same set.
    void SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors) override;

    void SetEvader(NoxMovingGameAsset* evader);
    // Null once the evader has been deleted.
    NoxMovingGameAsset* GetEvader() const;

protected:
    NoxGameAssetHandle m_Evader;
    NoxSteeringBehaviorArrive* m_pArrive; // owned
};
