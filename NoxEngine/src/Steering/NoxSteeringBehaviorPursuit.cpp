/*
 * Chases an evader by aiming an owned arrive behaviour at the place where it is expected to be, or
 * at its present position when the two face each other. The evader is held as a handle that each
 * Compute resolves again, and one that resolves to null gives no force. The helper needs the same
 * set pointer as its parent, so SetSteeringBehaviors must come before Compute.
 */
#include "NoxSteeringBehaviorPursuit.h"

#include "NoxMovingGameAsset.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"

NoxSteeringBehaviorPursuit::NoxSteeringBehaviorPursuit() : m_pArrive(new NoxSteeringBehaviorArrive()) {}

// The copy shares the evader but gets its own helper, because each destructor deletes the one it
// holds.
NoxSteeringBehaviorPursuit::NoxSteeringBehaviorPursuit(NoxSteeringBehaviorPursuit const& other)
    : NoxSteeringBehavior(other), m_Evader(other.m_Evader), m_pArrive(new NoxSteeringBehaviorArrive())
{
}

NoxSteeringBehaviorPursuit& NoxSteeringBehaviorPursuit::operator=(NoxSteeringBehaviorPursuit const& other)
{
    NoxSteeringBehavior::operator=(other);
    m_Evader = other.m_Evader;
    return *this;
}

NoxSteeringBehaviorPursuit::~NoxSteeringBehaviorPursuit()
{
    delete m_pArrive;
}

void NoxSteeringBehaviorPursuit::SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors)
{
    NoxSteeringBehavior::SetSteeringBehaviors(steeringBehaviors);
    m_pArrive->SetSteeringBehaviors(steeringBehaviors);
}

void NoxSteeringBehaviorPursuit::SetEvader(NoxMovingGameAsset* evader)
{
    m_Evader = NoxGameAssetHandle(evader);
}

NoxMovingGameAsset* NoxSteeringBehaviorPursuit::GetEvader() const
{
    return m_Evader.GetAs<NoxMovingGameAsset>();
}

NoxVector3D NoxSteeringBehaviorPursuit::Compute()
{
    NoxMovingGameAsset* evader = GetEvader();
    if (evader == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    NoxMovingGameAsset* owner = m_pSteeringBehaviors->GetOwner();
    const NoxVector3D heading = owner->GetDirection();
    const NoxVector3D evaderPosition = evader->GetPosition();
    const NoxVector3D toEvader = evaderPosition - owner->GetPosition();
    // Facing each other within about 20 degrees: the evader will not be anywhere else soon.
    if (toEvader.Dot(heading) > 0.0f && heading.Dot(evader->GetDirection()) < -0.94f)
    {
        m_pArrive->SetTarget(evaderPosition);
    }
    else
    {
        // At distance 300, with an owner maximum of 100 and an evader speed of 50, the look-ahead
        // is 2, to which the turning time is added.
        const float closingSpeed = owner->GetMaxSpeed() + evader->GetVelocity().Length();
        const float lookAhead = closingSpeed > 0.0f ? toEvader.Length() / closingSpeed : 0.0f;
        const float time = lookAhead + owner->CalculateTurningTime(evaderPosition);
        m_pArrive->SetTarget(evaderPosition + evader->GetVelocity() * time);
    }
    return m_pArrive->Compute();
}
