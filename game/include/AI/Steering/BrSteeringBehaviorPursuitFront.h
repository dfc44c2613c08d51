#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxSteeringBehavior.h"

class BrCharacter;
class BrSteeringBehaviorCircle;
class NoxSteeringBehaviorArrive;

// Arrives at a point in front of the evader, at the front distance along the way it faces turned by the
// front angle, on its ground line; while the owner is behind it, a circle force takes it around. Kept in
// view, the point lies at least VIEW_MARGIN inside the view's edges, where a player sees who waits there.
class BrSteeringBehaviorPursuitFront : public NoxSteeringBehavior
{
public:
    static constexpr float VIEW_MARGIN = 60.0f; // world units inside the view's edges
    BrSteeringBehaviorPursuitFront();
    // A copy has inner behaviours of its own and the same evader, angle and distance.
    BrSteeringBehaviorPursuitFront(BrSteeringBehaviorPursuitFront const& other);
    BrSteeringBehaviorPursuitFront& operator=(BrSteeringBehaviorPursuitFront const& other);
    ~BrSteeringBehaviorPursuitFront() override;

    // Zero while the evader is unset or deleted.
    NoxVector3D Compute() override;
    // Binds itself, then its circle and arrive behaviours.
    void SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors) override;

    void SetEvader(BrCharacter* evader);
    BrCharacter* GetEvader() const;
    void SetFrontDirOffsetAngle(float degrees) { m_FrontAngleOffset = degrees; }
    float GetFrontDirOffsetAngle() const { return m_FrontAngleOffset; }
    void SetFrontDirOffsetDist(float distance) { m_FrontDistance = distance; }
    float GetFrontDirOffsetDist() const { return m_FrontDistance; }
    void SetKeepInView(bool keep) { m_KeepInView = keep; }
    bool GetKeepInView() const { return m_KeepInView; }
    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive; }

private:
    NoxGameAssetHandle m_Evader;
    BrSteeringBehaviorCircle* m_pCircle;  // owned
    NoxSteeringBehaviorArrive* m_pArrive; // owned
    float m_FrontAngleOffset;             // degrees
    float m_FrontDistance;                // world units
    bool m_KeepInView;
};
