#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxSteeringBehavior.h"

class BrGameAsset;

// Runs around the orbit target at the orbit radius: each frame it heads, at the target's top speed, for
// the point of the circle 10 degrees further along than its own bearing (clockwise with direction -1).
class BrSteeringBehaviorOrbit : public NoxSteeringBehavior
{
public:
    BrSteeringBehaviorOrbit();
    // Copies the target and the radius; the copy starts clockwise.
    BrSteeringBehaviorOrbit(BrSteeringBehaviorOrbit const& other);
    BrSteeringBehaviorOrbit& operator=(BrSteeringBehaviorOrbit const& other);

    // Zero while the target is unset or deleted.
    NoxVector3D Compute() override;

    void SetOrbitTarget(BrGameAsset* target);
    BrGameAsset* GetOrbitTarget() const;
    void SetOrbitRadius(float radius) { m_OrbitRadius = radius; }
    float GetOrbitRadius() const { return m_OrbitRadius; }
    void InvertOrbitDirection() { m_OrbitDirection = -m_OrbitDirection; }
    float GetOrbitDirection() const { return m_OrbitDirection; }

private:
    NoxGameAssetHandle m_OrbitTarget;
    float m_OrbitRadius;    // world units
    float m_OrbitDirection; // -1 clockwise, +1 counter-clockwise
};
