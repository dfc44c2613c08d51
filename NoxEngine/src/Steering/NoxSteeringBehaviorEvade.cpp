/*
 * Sums a flee force for each pursuer within the friendly distance and brakes when the sum is zero.
 * The forces come from an owned flee and an owned stop behaviour, which reach the moving asset
 * through the same set pointer, so SetSteeringBehaviors has to run before Compute.
 */
#include "NoxSteeringBehaviorEvade.h"

#include "NoxMovingGameAsset.h"
#include "NoxSteeringBehaviorFlee.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

NoxSteeringBehaviorEvade::NoxSteeringBehaviorEvade()
    : m_FriendlyDistance(200.0f), m_pFlee(new NoxSteeringBehaviorFlee()),
      m_pStop(new NoxSteeringBehaviorStop())
{
    m_pFlee->SetPanicDistanceSqr(m_FriendlyDistance * m_FriendlyDistance);
    m_pStop->SetStopDeceleration(0.3f);
}

// Delegation gives the copy its own helpers, since each destructor deletes the pair it holds.
NoxSteeringBehaviorEvade::NoxSteeringBehaviorEvade(NoxSteeringBehaviorEvade const& other)
    : NoxSteeringBehaviorEvade()
{
    m_Pursuers = other.m_Pursuers;
    SetFriendlyDistance(other.m_FriendlyDistance);
}

NoxSteeringBehaviorEvade& NoxSteeringBehaviorEvade::operator=(NoxSteeringBehaviorEvade const& other)
{
    NoxSteeringBehavior::operator=(other);
    m_Pursuers = other.m_Pursuers;
    SetFriendlyDistance(other.m_FriendlyDistance);
    return *this;
}

NoxSteeringBehaviorEvade::~NoxSteeringBehaviorEvade()
{
    delete m_pFlee;
    delete m_pStop;
}

void NoxSteeringBehaviorEvade::SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors)
{
    NoxSteeringBehavior::SetSteeringBehaviors(steeringBehaviors);
    m_pFlee->SetSteeringBehaviors(steeringBehaviors);
    m_pStop->SetSteeringBehaviors(steeringBehaviors);
}

void NoxSteeringBehaviorEvade::SetFriendlyDistance(float distance)
{
    m_FriendlyDistance = distance;
    // Flee compares squared lengths, so both values must change together: 200 is passed on as
    // 40000.
    m_pFlee->SetPanicDistanceSqr(distance * distance);
}

void NoxSteeringBehaviorEvade::AddPursurer(NoxMovingGameAsset* pursuer)
{
    const NoxGameAssetHandle handle(pursuer);
    unsigned int index = 0;
    // A pursuer listed twice would have its force counted twice.
    if (pursuer == nullptr || m_Pursuers.Find(handle, index))
        return;
    m_Pursuers.Add(handle);
}

NoxMovingGameAsset* NoxSteeringBehaviorEvade::GetPursurer(unsigned int index) const
{
    return m_Pursuers[index].GetAs<NoxMovingGameAsset>();
}

NoxVector3D NoxSteeringBehaviorEvade::Compute()
{
    NoxMovingGameAsset* owner = m_pSteeringBehaviors->GetOwner();
    const NoxVector3D position = owner->GetPosition();
    NoxVector3D sum(0.0f, 0.0f, 0.0f);
    for (unsigned int i = 0; i < m_Pursuers.GetSize(); ++i)
    {
        NoxMovingGameAsset* pursuer = GetPursurer(i);
        if (pursuer == nullptr)
            continue;
        const NoxVector3D pursuerPosition = pursuer->GetPosition();
        const float distance = (pursuerPosition - position).Length();
        if (!(distance < m_FriendlyDistance))
            continue;
        const float closingSpeed = pursuer->GetVelocity().Length() + owner->GetMaxSpeed();
        // At distance 100, with a pursuer speed of 30 and an owner maximum of 20, the look-ahead
        // is 2. The test avoids dividing by zero when neither can move.
        const float lookAhead = closingSpeed > 0.0f ? distance / closingSpeed : 0.0f;
        // One helper serves all pursuers, so its target is set again before each Compute.
        m_pFlee->SetTarget(pursuerPosition + pursuer->GetVelocity() * lookAhead);
        sum += m_pFlee->Compute();
    }
    // Opposing forces that cancel out also end here, not just an absence of close pursuers.
    if (sum == NoxVector3D(0.0f, 0.0f, 0.0f))
        return m_pStop->Compute();
    return sum;
}
