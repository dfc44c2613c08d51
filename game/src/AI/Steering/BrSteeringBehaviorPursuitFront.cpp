/*
 * Steers the owner to a point m_FrontDistance ahead of the evader, turned by m_FrontAngleOffset.
 * The arrive behaviour is aimed at that point; when the owner is behind the evader, circling is
 * added to bring him round, unless the point was held inside the view. Both children are owned
 * here and need SetSteeringBehaviors before Compute. No evader gives zero steering.
 */
#include "BrSteeringBehaviorPursuitFront.h"

#include "BrCharacter.h"
#include "BrGameConstants.h"
#include "BrSteeringBehaviorCircle.h"
#include "BrSteeringMath.h"
#include "BrView.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"

#include <algorithm>

BrSteeringBehaviorPursuitFront::BrSteeringBehaviorPursuitFront()
    : m_pCircle(new BrSteeringBehaviorCircle()), m_pArrive(new NoxSteeringBehaviorArrive()), m_FrontAngleOffset(0.0f),
      m_FrontDistance(80.0f), m_KeepInView(false)
{
}

// Fresh children for the copy, because each object deletes its own; the settings come from the
// other.
BrSteeringBehaviorPursuitFront::BrSteeringBehaviorPursuitFront(BrSteeringBehaviorPursuitFront const& other)
    : NoxSteeringBehavior(other), m_Evader(other.m_Evader), m_pCircle(new BrSteeringBehaviorCircle()),
      m_pArrive(new NoxSteeringBehaviorArrive()), m_FrontAngleOffset(other.m_FrontAngleOffset),
      m_FrontDistance(other.m_FrontDistance), m_KeepInView(other.m_KeepInView)
{
}

// Takes over the settings only; the children and their targets stay this object's own.
BrSteeringBehaviorPursuitFront& BrSteeringBehaviorPursuitFront::operator=(BrSteeringBehaviorPursuitFront const& other)
{
    NoxSteeringBehavior::operator=(other);
    m_Evader = other.m_Evader;
    m_FrontAngleOffset = other.m_FrontAngleOffset;
    m_FrontDistance = other.m_FrontDistance;
    m_KeepInView = other.m_KeepInView;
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
    // Positive when the owner is on the side the evader faces, negative when behind him: with the
    // evader at x 100 facing right, an owner at x 40 on the same line gives -1.
    const float d = side.Dot(facing);
    // With no angle offset and the default distance of 80, an evader at x 100 facing right gives a
    // point at x 180.
    const NoxVector3D front = BrSteeringMath::RotateZ(facing, m_FrontAngleOffset) * m_FrontDistance;
    NoxVector3D target = evader->GetPosition() + front - NoxVector3D(0.0f, evader->GetGroundOffset(), 0.0f);
    bool held = false;
    if (m_KeepInView)
    {
        // World x is the view's: the view spans the same x whatever the scrolling. A point held back from
        // the edge is waited at as it is, without going round the evader to reach his front.
        float const x = BrView::Within(target.GetX(), BrGameConstants::VIEW_HALF_WIDTH - VIEW_MARGIN);
        held = x != target.GetX();
        target.SetX(x);
    }
    m_pArrive->SetTarget(target);
    if (d >= 0.0f || held)
        return m_pArrive->Compute();
    m_pCircle->SetCircleTarget(evader);
    return m_pArrive->Compute() + m_pCircle->Compute();
}
