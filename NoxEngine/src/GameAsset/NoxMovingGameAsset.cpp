/*
 * Moves a game object by steering: Update turns the steering force into acceleration, velocity and
 * then position, and derives heading and side from the velocity. Create must run before steering
 * has an effect, because it sets m_HasSteeringBehaviors.
 */
#include "NoxMovingGameAsset.h"

#include "NoxException.h"
#include "NoxMovingGameAssetDesc.h"
#include "NoxSteeringBehaviors.h"

NoxMovingGameAsset::NoxMovingGameAsset()
    : m_Mass(0.1f), m_MaxSpeed(150.0f), m_MinSpeed(10.0f), m_MaxForce(0.2f), m_MaxTurnRate(1.0f),
      m_SteeringBehaviors(this), m_HasSteeringBehaviors(false)
{
}

NoxMovingGameAsset::~NoxMovingGameAsset() = default;

void NoxMovingGameAsset::Create(NoxMovingGameAssetDesc* desc)
{
    // Update divides the force by the mass. Testing it first means a refused descriptor leaves the
    // object unchanged.
    if (desc->m_Mass == 0.0f)
        throw NoxException("A moving game asset needs a mass other than 0", __FILE__, __LINE__);
    NoxGameAsset::Create(desc);
    m_Mass = desc->m_Mass;
    m_MaxSpeed = desc->m_MaxSpeed;
    m_MinSpeed = desc->m_MinSpeed;
    m_MaxForce = desc->m_MaxForce;
    m_MaxTurnRate = desc->m_MaxTurnRate;
    m_Velocity = NoxVector3D(0.0f, 0.0f, 0.0f);
    m_Heading = NoxVector3D(0.0f, 0.0f, 0.0f);
    m_Side = m_Heading.Cross(NoxVector3D(0.0f, 0.0f, -1.0f));
    m_SteeringBehaviors.RemoveAllSteeringBehaviors();
    m_HasSteeringBehaviors = true;
}

void NoxMovingGameAsset::Update(float dt)
{
    if (GetEnabled())
    {
        NoxVector3D force = m_HasSteeringBehaviors ? ComputeSteeringForce() : NoxVector3D(0.0f, 0.0f, 0.0f);
        m_Velocity += (force / m_Mass) * dt;
        m_Velocity.Truncate(m_MaxSpeed);
        // Written so that a NaN speed also comes to rest.
        if (!(m_Velocity.LengthSquared() > m_MinSpeed * m_MinSpeed))
        {
            m_Velocity = NoxVector3D(0.0f, 0.0f, 0.0f);
        }
        else
        {
            // Heading and side change only while moving, so an object at rest keeps its last
            // direction. With m_MinSpeed at 10 the squared speed must exceed 100; a speed of
            // exactly 10 stops the object.
            m_Heading = m_Velocity.NormalizedVector();
            m_Side = m_Heading.Cross(NoxVector3D(0.0f, 0.0f, -1.0f));
        }
        SetPosition(GetPosition() + m_Velocity * dt);
    }
    NoxGameAsset::Update(dt);
}

NoxVector3D NoxMovingGameAsset::ComputeSteeringForce()
{
    return m_SteeringBehaviors.Compute();
}

void NoxMovingGameAsset::PrefetchUpdateData(unsigned int depth) const
{
    NoxGameAsset::PrefetchUpdateData(depth);
    m_SteeringBehaviors.PrefetchBehaviors(depth);
}

// Scales with how far the heading points away from the target: with m_MaxTurnRate at 1, a target
// straight ahead gives 0, one at a right angle 0.5 and one directly behind 1.
float NoxMovingGameAsset::CalculateTurningTime(NoxVector3D const& target) const
{
    const float coefficient = 0.5f * m_MaxTurnRate;
    const NoxVector3D toTarget = (target - GetPosition()).NormalizedVector();
    return (m_Heading.Dot(toTarget) - 1.0f) * -coefficient;
}
