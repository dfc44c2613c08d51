/*
 * Steers the owner to a point beside the evader, m_Offset away along x on the side the owner is
 * already on. If that point lies beyond m_BoundX, the opposite side is used instead. The movement
 * itself is left to an owned arrive behaviour, which needs SetSteeringBehaviors before Compute.
 */
#include "BrSteeringBehaviorPursuitOffset.h"

#include "BrCharacter.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"

#include <algorithm>
#include <cmath>
#include <limits>

// An infinite bound is never exceeded, so the side is not switched until a finite one is set.
BrSteeringBehaviorPursuitOffset::BrSteeringBehaviorPursuitOffset()
    : m_pArrive(new NoxSteeringBehaviorArrive()), m_Offset(0.0f),
      m_BoundX(std::numeric_limits<float>::infinity())
{
}

BrSteeringBehaviorPursuitOffset::BrSteeringBehaviorPursuitOffset(BrSteeringBehaviorPursuitOffset const& other)
    : NoxSteeringBehavior(other), m_Evader(other.m_Evader), m_pArrive(new NoxSteeringBehaviorArrive()),
      m_Offset(0.0f), m_BoundX(other.m_BoundX)
{
}

BrSteeringBehaviorPursuitOffset&
BrSteeringBehaviorPursuitOffset::operator=(BrSteeringBehaviorPursuitOffset const& other)
{
    NoxSteeringBehavior::operator=(other);
    m_Evader = other.m_Evader;
    m_BoundX = other.m_BoundX;
    return *this;
}

BrSteeringBehaviorPursuitOffset::~BrSteeringBehaviorPursuitOffset()
{
    delete m_pArrive;
}

void BrSteeringBehaviorPursuitOffset::SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors)
{
    NoxSteeringBehavior::SetSteeringBehaviors(steeringBehaviors);
    m_pArrive->SetSteeringBehaviors(steeringBehaviors);
}

void BrSteeringBehaviorPursuitOffset::SetEvader(BrCharacter* evader)
{
    m_Evader = NoxGameAssetHandle(evader);
}

BrCharacter* BrSteeringBehaviorPursuitOffset::GetEvader() const
{
    return m_Evader.GetAs<BrCharacter>();
}

NoxVector3D BrSteeringBehaviorPursuitOffset::Compute()
{
    BrCharacter* evader = GetEvader();
    if (evader == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    NoxVector3D side = m_pSteeringBehaviors->GetOwner()->GetPosition() - evader->GetPosition();
    side.Normalize();
    // An owner level with the evader on x counts as on the left.
    const float sign = side.GetX() > 0.0f ? 1.0f : -1.0f;
    const float evaderX = evader->GetPosition().GetX();
    float x = evaderX + sign * m_Offset;
    // With the evader at 300, an offset of 100 and a bound of 350, the right side gives 400, so
    // the left at 200 is taken; the clamp matters when that side is out of bounds too.
    if (std::fabs(x) > m_BoundX)
        x = std::clamp(evaderX - sign * m_Offset, -m_BoundX, m_BoundX);
    NoxVector3D target = evader->GetPosition();
    target.SetX(x);
    m_pArrive->SetTarget(target);
    return m_pArrive->Compute();
}
