/*
 * Steers the owner to the point halfway between a target and a threat, where both are expected to
 * be by the time he could get there. The arrive behaviour carries him to it and the stop behaviour
 * holds him once he is near. Both helpers are owned here and must share this behaviour's set,
 * while target and threat are held by handle and looked up anew at each Compute.
 */
#include "BrSteeringBehaviorInterpose.h"

#include "BrCharacter.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

namespace
{
constexpr float INTERPOSE_STOP_DISTANCE = 100.0f; // world units

// Where the character will be after the time it needs at its top speed to cover the distance.
NoxVector3D Predict(BrCharacter* character, float distance)
{
    // Distance 300 at top speed 150 takes 2, so a velocity of 100 puts the character 200 ahead. A
    // top speed of zero would divide by zero, so such a character is expected to stay where it is.
    const float maxSpeed = character->GetMaxSpeed();
    if (maxSpeed <= 0.0f)
        return character->GetPosition();
    return character->GetPosition() + character->GetVelocity() * (distance / maxSpeed);
}
} // namespace

BrSteeringBehaviorInterpose::BrSteeringBehaviorInterpose()
    : m_pArrive(new NoxSteeringBehaviorArrive()), m_pStop(new NoxSteeringBehaviorStop())
{
}

// Makes its own helpers, since each object deletes its pair; sharing them would delete them twice.
BrSteeringBehaviorInterpose::BrSteeringBehaviorInterpose(BrSteeringBehaviorInterpose const& other)
    : NoxSteeringBehavior(other), m_pArrive(new NoxSteeringBehaviorArrive()), m_pStop(new NoxSteeringBehaviorStop()),
      m_Target(other.m_Target), m_Threat(other.m_Threat)
{
}

// Keeps the helpers it already owns and takes over only the two handles besides the base.
BrSteeringBehaviorInterpose& BrSteeringBehaviorInterpose::operator=(BrSteeringBehaviorInterpose const& other)
{
    NoxSteeringBehavior::operator=(other);
    m_Target = other.m_Target;
    m_Threat = other.m_Threat;
    return *this;
}

BrSteeringBehaviorInterpose::~BrSteeringBehaviorInterpose()
{
    delete m_pArrive;
    m_pArrive = nullptr;
    delete m_pStop;
    m_pStop = nullptr;
}

// The helpers compute for the owner of their own set, so they must follow each change of it.
void BrSteeringBehaviorInterpose::SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors)
{
    NoxSteeringBehavior::SetSteeringBehaviors(steeringBehaviors);
    m_pArrive->SetSteeringBehaviors(steeringBehaviors);
    m_pStop->SetSteeringBehaviors(steeringBehaviors);
}

void BrSteeringBehaviorInterpose::SetTarget(BrCharacter* target) { m_Target = NoxGameAssetHandle(target); }
void BrSteeringBehaviorInterpose::SetThreat(BrCharacter* threat) { m_Threat = NoxGameAssetHandle(threat); }
BrCharacter* BrSteeringBehaviorInterpose::GetTarget() const { return m_Target.GetAs<BrCharacter>(); }
BrCharacter* BrSteeringBehaviorInterpose::GetThreat() const { return m_Threat.GetAs<BrCharacter>(); }

NoxVector3D BrSteeringBehaviorInterpose::Compute()
{
    BrCharacter* target = GetTarget();
    BrCharacter* threat = GetThreat();
    if (target == nullptr || threat == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    const NoxVector3D ownerPosition = m_pSteeringBehaviors->GetOwner()->GetPosition();
    const NoxVector3D midpoint = threat->GetPosition() + (target->GetPosition() - threat->GetPosition()) / 2.0f;
    // One distance serves both predictions, measured to the midpoint as it is now.
    const float distance = (midpoint - ownerPosition).Length();
    const NoxVector3D predictedTarget = Predict(target, distance);
    const NoxVector3D predictedThreat = Predict(threat, distance);
    const NoxVector3D predictedMidpoint = predictedThreat + (predictedTarget - predictedThreat) / 2.0f;
    // Threat expected at 200 and target at 400 give a midpoint of 300: an owner at 250 is 50 away
    // and brakes, one at 150 is 150 away and goes on.
    if ((predictedMidpoint - ownerPosition).Length() >= INTERPOSE_STOP_DISTANCE)
    {
        m_pArrive->SetTarget(predictedMidpoint);
        return m_pArrive->Compute();
    }
    return m_pStop->Compute();
}
