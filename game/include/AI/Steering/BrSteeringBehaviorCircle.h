#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxSteeringBehavior.h"

class BrGameAsset;

// A sideways push of fixed strength 500 that makes a moving owner pass around the target instead of
// running into it; it acts only while the owner heads into the circle of the given radius around it.
class BrSteeringBehaviorCircle : public NoxSteeringBehavior
{
public:
    BrSteeringBehaviorCircle();

    // Zero while the target is unset or deleted.
    NoxVector3D Compute() override;

    void SetCircleTarget(BrGameAsset* target);
    BrGameAsset* GetCircleTarget() const;
    void SetCircleRadius(float radius) { m_CircleRadius = radius; }
    float GetCircleRadius() const { return m_CircleRadius; }

private:
    NoxGameAssetHandle m_CircleTarget;
    float m_CircleRadius; // world units
};
