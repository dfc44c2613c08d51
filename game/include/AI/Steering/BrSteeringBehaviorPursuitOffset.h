#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxSteeringBehavior.h"

class BrCharacter;
class NoxSteeringBehaviorArrive;

// Arrives at the point beside the evader, at its y and the offset along x, on the side where the owner
// already is (the left side when level with it).
class BrSteeringBehaviorPursuitOffset : public NoxSteeringBehavior
{
public:
    BrSteeringBehaviorPursuitOffset();
    // A copy has an arrive behaviour of its own and the same evader; the offset is not copied.
    BrSteeringBehaviorPursuitOffset(BrSteeringBehaviorPursuitOffset const& other);
    BrSteeringBehaviorPursuitOffset& operator=(BrSteeringBehaviorPursuitOffset const& other);
    ~BrSteeringBehaviorPursuitOffset() override;

    // Zero while the evader is unset or deleted.
    NoxVector3D Compute() override;
    void SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors) override;

    void SetEvader(BrCharacter* evader);
    BrCharacter* GetEvader() const;
    void SetOffset(float offset) { m_Offset = offset; }
    float GetOffset() const { return m_Offset; }
    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive; }

private:
    NoxGameAssetHandle m_Evader;
    NoxSteeringBehaviorArrive* m_pArrive; // owned
    float m_Offset;                       // world units
};
