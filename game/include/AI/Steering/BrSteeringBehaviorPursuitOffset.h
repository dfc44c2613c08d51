#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxSteeringBehavior.h"

class BrCharacter;
class NoxSteeringBehaviorArrive;

// Arrives at the point beside the evader, at its y and the offset along x, on the side where the owner
// already is (the left side when level with it). With a bound set, a point beyond x = +-bound gives way to
// the other side's, and that one too is held within the bound.
class BrSteeringBehaviorPursuitOffset : public NoxSteeringBehavior
{
public:
    BrSteeringBehaviorPursuitOffset();
    // A copy has an arrive behaviour of its own and the same evader and bound; the offset is not copied.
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
    void SetBoundX(float bound) { m_BoundX = bound; }
    float GetBoundX() const { return m_BoundX; }
    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive; }

private:
    NoxGameAssetHandle m_Evader;
    NoxSteeringBehaviorArrive* m_pArrive; // owned
    float m_Offset;                       // world units
    float m_BoundX;                       // world units; infinite when unbound
};
