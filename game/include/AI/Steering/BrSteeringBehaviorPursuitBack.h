#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxSteeringBehavior.h"

class BrCharacter;
class BrSteeringBehaviorCircle;
class NoxSteeringBehaviorArrive;
class NoxSteeringBehaviorSeek;

// Gets behind the evader: seeks a point 350 behind it, bending around it, until the owner is within the
// narrow cone straight behind (cosine above 0.95); then arrives at a point 80 behind, turned by the angle.
class BrSteeringBehaviorPursuitBack : public NoxSteeringBehavior
{
public:
    BrSteeringBehaviorPursuitBack();
    // A copy has inner behaviours of its own and the same evader and angle.
    BrSteeringBehaviorPursuitBack(BrSteeringBehaviorPursuitBack const& other);
    BrSteeringBehaviorPursuitBack& operator=(BrSteeringBehaviorPursuitBack const& other);
    ~BrSteeringBehaviorPursuitBack() override;

    // Zero while the evader is unset or deleted.
    NoxVector3D Compute() override;
    // Binds itself, then its circle, arrive and seek behaviours.
    void SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors) override;

    void SetEvader(BrCharacter* evader);
    BrCharacter* GetEvader() const;
    void SetBackDirAngleOffset(float degrees) { m_BackAngleOffset = degrees; }
    float GetBackDirAngleOffset() const { return m_BackAngleOffset; }
    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive; }
    NoxSteeringBehaviorSeek* GetSeekBehavior() const { return m_pSeek; }

private:
    NoxGameAssetHandle m_Evader;
    BrSteeringBehaviorCircle* m_pCircle;  // owned
    NoxSteeringBehaviorArrive* m_pArrive; // owned
    NoxSteeringBehaviorSeek* m_pSeek;     // owned
    float m_BackAngleOffset;              // degrees
};
