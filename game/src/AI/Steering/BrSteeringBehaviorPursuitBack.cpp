/*
 * Steers the owner to a spot behind the evader, judged by which way along x the evader faces.
 * Compute has two modes: already behind, the owner arrives at a near point; otherwise he seeks a
 * far one while circling the evader. The three child behaviours are owned here and work through
 * the same NoxSteeringBehaviors, so SetSteeringBehaviors has to run before Compute. Without an
 * evader the result is zero.
 */
#include "BrSteeringBehaviorPursuitBack.h"

#include "BrCharacter.h"
#include "BrSteeringBehaviorCircle.h"
#include "BrSteeringMath.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviorSeek.h"
#include "NoxSteeringBehaviors.h"

namespace
{
constexpr float BACK_CONE_COSINE = 0.95f;
constexpr float BACK_NEAR_DISTANCE = 80.0f; // world units
constexpr float BACK_FAR_DISTANCE = 350.0f; // world units
} // namespace

BrSteeringBehaviorPursuitBack::BrSteeringBehaviorPursuitBack()
    : m_pCircle(new BrSteeringBehaviorCircle()), m_pArrive(new NoxSteeringBehaviorArrive()),
      m_pSeek(new NoxSteeringBehaviorSeek()), m_BackAngleOffset(0.0f)
{
}

// The copy allocates its own children, since each destructor deletes them; shared pointers would
// be freed twice.
BrSteeringBehaviorPursuitBack::BrSteeringBehaviorPursuitBack(BrSteeringBehaviorPursuitBack const& other)
    : NoxSteeringBehavior(other), m_Evader(other.m_Evader), m_pCircle(new BrSteeringBehaviorCircle()),
      m_pArrive(new NoxSteeringBehaviorArrive()), m_pSeek(new NoxSteeringBehaviorSeek()),
      m_BackAngleOffset(other.m_BackAngleOffset)
{
}

// The children already held are kept; only the evader and the angle are taken over.
BrSteeringBehaviorPursuitBack& BrSteeringBehaviorPursuitBack::operator=(BrSteeringBehaviorPursuitBack const& other)
{
    NoxSteeringBehavior::operator=(other);
    m_Evader = other.m_Evader;
    m_BackAngleOffset = other.m_BackAngleOffset;
    return *this;
}

BrSteeringBehaviorPursuitBack::~BrSteeringBehaviorPursuitBack()
{
    delete m_pCircle;
    delete m_pArrive;
    delete m_pSeek;
}

void BrSteeringBehaviorPursuitBack::SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors)
{
    NoxSteeringBehavior::SetSteeringBehaviors(steeringBehaviors);
    m_pCircle->SetSteeringBehaviors(steeringBehaviors);
    m_pArrive->SetSteeringBehaviors(steeringBehaviors);
    m_pSeek->SetSteeringBehaviors(steeringBehaviors);
}

void BrSteeringBehaviorPursuitBack::SetEvader(BrCharacter* evader) { m_Evader = NoxGameAssetHandle(evader); }

BrCharacter* BrSteeringBehaviorPursuitBack::GetEvader() const { return m_Evader.GetAs<BrCharacter>(); }

NoxVector3D BrSteeringBehaviorPursuitBack::Compute()
{
    BrCharacter* evader = GetEvader();
    if (evader == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    NoxVector3D side = m_pSteeringBehaviors->GetOwner()->GetPosition() - evader->GetPosition();
    side.Normalize();
    const NoxVector3D back = BrSteeringMath::Facing(evader->GetDirection()) * -1.0f;
    // Taken off the y so that the target is on the evader's ground line, not at his raised height.
    const NoxVector3D ground(0.0f, evader->GetGroundOffset(), 0.0f);
    // Both vectors have length one, so their dot product is the cosine of the angle between them:
    // 0.95 admits about 18 degrees either side of straight behind.
    if (side.Dot(back) > BACK_CONE_COSINE)
    {
        const NoxVector3D near = BrSteeringMath::RotateZ(back, m_BackAngleOffset) * BACK_NEAR_DISTANCE;
        m_pArrive->SetTarget(evader->GetPosition() + near - ground);
        return m_pArrive->Compute();
    }
    m_pCircle->SetCircleTarget(evader);
    m_pSeek->SetTarget(evader->GetPosition() + back * BACK_FAR_DISTANCE - ground);
    return m_pSeek->Compute() + m_pCircle->Compute();
}
