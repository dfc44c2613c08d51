#include "BrSteeringBehaviorPursuitOffset.h"

#include "BrCharacter.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"

BrSteeringBehaviorPursuitOffset::BrSteeringBehaviorPursuitOffset()
    : m_pArrive(new NoxSteeringBehaviorArrive()), m_Offset(0.0f)
{
}

BrSteeringBehaviorPursuitOffset::BrSteeringBehaviorPursuitOffset(BrSteeringBehaviorPursuitOffset const& other)
    : NoxSteeringBehavior(other), m_Evader(other.m_Evader), m_pArrive(new NoxSteeringBehaviorArrive()),
      m_Offset(0.0f)
{
}

BrSteeringBehaviorPursuitOffset& BrSteeringBehaviorPursuitOffset::operator=(BrSteeringBehaviorPursuitOffset const& other)
{
    NoxSteeringBehavior::operator=(other);
    m_Evader = other.m_Evader;
    return *this;
}

BrSteeringBehaviorPursuitOffset::~BrSteeringBehaviorPursuitOffset() { delete m_pArrive; }

void BrSteeringBehaviorPursuitOffset::SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors)
{
    NoxSteeringBehavior::SetSteeringBehaviors(steeringBehaviors);
    m_pArrive->SetSteeringBehaviors(steeringBehaviors);
}

void BrSteeringBehaviorPursuitOffset::SetEvader(BrCharacter* evader) { m_Evader = NoxGameAssetHandle(evader); }

BrCharacter* BrSteeringBehaviorPursuitOffset::GetEvader() const { return m_Evader.GetAs<BrCharacter>(); }

NoxVector3D BrSteeringBehaviorPursuitOffset::Compute()
{
    BrCharacter* evader = GetEvader();
    if (evader == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    NoxVector3D side = m_pSteeringBehaviors->GetOwner()->GetPosition() - evader->GetPosition();
    side.Normalize();
    const float sign = side.GetX() > 0.0f ? 1.0f : -1.0f;
    m_pArrive->SetTarget(evader->GetPosition() + NoxVector3D(sign * m_Offset, 0.0f, 0.0f));
    return m_pArrive->Compute();
}
