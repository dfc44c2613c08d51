#include "BrSteeringBehaviorPursuitFront.h"

#include "BrCharacter.h"
#include "BrSteeringBehaviorCircle.h"
#include "BrSteeringMath.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"

BrSteeringBehaviorPursuitFront::BrSteeringBehaviorPursuitFront()
    : m_pCircle(new BrSteeringBehaviorCircle()), m_pArrive(new NoxSteeringBehaviorArrive()), m_FrontAngleOffset(0.0f),
      m_FrontDistance(80.0f)
{
}

BrSteeringBehaviorPursuitFront::BrSteeringBehaviorPursuitFront(BrSteeringBehaviorPursuitFront const& other)
    : NoxSteeringBehavior(other), m_Evader(other.m_Evader), m_pCircle(new BrSteeringBehaviorCircle()),
      m_pArrive(new NoxSteeringBehaviorArrive()), m_FrontAngleOffset(other.m_FrontAngleOffset),
      m_FrontDistance(other.m_FrontDistance)
{
}

BrSteeringBehaviorPursuitFront& BrSteeringBehaviorPursuitFront::operator=(BrSteeringBehaviorPursuitFront const& other)
{
    NoxSteeringBehavior::operator=(other);
    m_Evader = other.m_Evader;
    m_FrontAngleOffset = other.m_FrontAngleOffset;
    m_FrontDistance = other.m_FrontDistance;
    return *this;
}

BrSteeringBehaviorPursuitFront::~BrSteeringBehaviorPursuitFront()
{
    delete m_pCircle;
    delete m_pArrive;
}

void BrSteeringBehaviorPursuitFront::SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors)
{
    NoxSteeringBehavior::SetSteeringBehaviors(steeringBehaviors);
    m_pCircle->SetSteeringBehaviors(steeringBehaviors);
    m_pArrive->SetSteeringBehaviors(steeringBehaviors);
}

void BrSteeringBehaviorPursuitFront::SetEvader(BrCharacter* evader) { m_Evader = NoxGameAssetHandle(evader); }

BrCharacter* BrSteeringBehaviorPursuitFront::GetEvader() const { return m_Evader.GetAs<BrCharacter>(); }

NoxVector3D BrSteeringBehaviorPursuitFront::Compute()
{
    BrCharacter* evader = GetEvader();
    if (evader == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    NoxVector3D side = m_pSteeringBehaviors->GetOwner()->GetPosition() - evader->GetPosition();
    side.Normalize();
    const NoxVector3D facing = BrSteeringMath::Facing(evader->GetDirection());
    const float d = side.Dot(facing);
    const NoxVector3D front = BrSteeringMath::RotateZ(facing, m_FrontAngleOffset) * m_FrontDistance;
    m_pArrive->SetTarget(evader->GetPosition() + front - NoxVector3D(0.0f, evader->GetGroundOffset(), 0.0f));
    if (d >= 0.0f)
        return m_pArrive->Compute();
    m_pCircle->SetCircleTarget(evader);
    return m_pArrive->Compute() + m_pCircle->Compute();
}
