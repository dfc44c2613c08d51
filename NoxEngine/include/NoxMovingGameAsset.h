#pragma once

#include "NoxGameAsset.h"
#include "NoxSteeringBehaviors.h"

struct NoxMovingGameAssetDesc;

// A game object that moves itself: each frame the summed force of its steering behaviours changes its
// velocity, limited to the maximum speed, and the velocity moves it.
class NoxMovingGameAsset : public NoxGameAsset
{
public:
    using NoxGameAsset::Create;

    NoxMovingGameAsset();
    ~NoxMovingGameAsset() override;

    // Raises NoxException for a mass of 0, which would divide the force by zero.
    virtual void Create(NoxMovingGameAssetDesc* desc);
    // Moves (when enabled), then messages, states and children whether enabled or not.
    void Update(float dt) override;

    float GetMass() const { return m_Mass; }
    float GetMaxSpeed() const { return m_MaxSpeed; }
    void SetMaxSpeed(float speed) { m_MaxSpeed = speed; }
    float GetMinSpeed() const { return m_MinSpeed; }
    float GetMaxForce() const { return m_MaxForce; }
    float GetMaxTurnRate() const { return m_MaxTurnRate; }

    NoxVector3D GetVelocity() const { return m_Velocity; }
    void SetVelocity(NoxVector3D const& velocity) { m_Velocity = velocity; }
    // The heading: unit direction of the last movement. Setting it leaves the side as it was.
    NoxVector3D GetDirection() const { return m_Heading; }
    void SetDirection(NoxVector3D const& heading) { m_Heading = heading; }
    NoxVector3D GetSide() const { return m_Side; }

    // Null before Create.
    NoxSteeringBehaviors* GetSteeringBehaviors() const
    {
        return m_HasSteeringBehaviors ? const_cast<NoxSteeringBehaviors*>(&m_SteeringBehaviors) : nullptr;
    }

    // Seconds to turn toward a position: 0 when heading at it, the maximum turn rate when heading away.
    float CalculateTurningTime(NoxVector3D const& target) const;

protected:
    void PrefetchUpdateData(unsigned int depth) const override;
    // The force that moves the object this frame: its steering set's sum. A game object may add a force
    // of its own that no state switches on or off.
    virtual NoxVector3D ComputeSteeringForce();

private:
    float m_Mass;           // divides the force
    float m_MaxSpeed;       // units per second
    float m_MinSpeed;       // units per second; slower velocities snap to rest
    float m_MaxForce;       // kept for the game; the force is not limited by it
    float m_MaxTurnRate;    // seconds for a half turn
    NoxVector3D m_Velocity; // units per second
    NoxVector3D m_Heading;
    NoxVector3D m_Side; // heading x (0, 0, -1)
    // Owned, kept inside the object for the per-frame walk; the behaviours in it are not owned.
    NoxSteeringBehaviors m_SteeringBehaviors;
    bool m_HasSteeringBehaviors;
};
