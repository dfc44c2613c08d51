#include "BrCharacterStateLeap.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrEnemyRoster.h"
#include "BrWorld.h"

#include <cmath>

using namespace BrCharacterStateHelpers;

BrCharacterStateLeap::BrCharacterStateLeap(BrCharacter* owner, float speed, float angleRight, float angleLeft)
    : BrCharacterState(owner), m_AngleRight(angleRight), m_AngleLeft(angleLeft), m_TakeOffTime(0.0f),
      m_Speed(speed), m_Angle(angleLeft), m_HeldOffset(0.0f), m_Blocked(false), m_Airborne(false)
{
}

BrCharacterStateLeap::~BrCharacterStateLeap() = default;

float BrCharacterStateLeap::HeightAt(float t) const
{
    return std::sin(m_Angle) * m_Speed * t - t * t * GRAVITY * 0.5f;
}

float BrCharacterStateLeap::RunAt(float t) const
{
    return std::cos(m_Angle) * m_Speed * t;
}

bool BrCharacterStateLeap::LeapsRight() const
{
    return GetCharacter()->GetLastHitDirection().GetX() > 0.0f;
}

void BrCharacterStateLeap::StartLeap()
{
    BrCharacter* owner = GetCharacter();
    m_StartPosition = owner->GetPosition();
    const bool right = FacesRight(owner);
    m_Angle = right ? m_AngleRight : m_AngleLeft;
    owner->SetLastHitDirection(NoxVector3D(right ? 1.0f : -1.0f, 0.0f, 0.0f));
    m_TakeOffTime = 0.0f;
    m_HeldOffset = 0.0f;
    m_Blocked = false;
    m_Airborne = false;
}

void BrCharacterStateLeap::TakeOff()
{
    m_StartPosition = GetCharacter()->GetPosition();
    m_TakeOffTime = GetTimeInState();
    m_Airborne = true;
}

void BrCharacterStateLeap::Fly()
{
    BrCharacter* owner = GetCharacter();
    // The world's scroll since the last frame (or the take-off) placed him carries the arc with the street.
    m_StartPosition += owner->GetLastScrollStep();
    const float t = GetAirTime();
    const float run = m_Blocked ? m_HeldOffset : RunAt(t);
    owner->SetGroundOffset(HeightAt(t));
    owner->SetPosition(m_StartPosition + NoxVector3D(run, owner->GetGroundOffset(), 0.0f));
    if (!m_Blocked)
        StopAtAHeldView();
    if (owner->GetCollisionBlock() && !m_Blocked)
    {
        NoxVector3D push;
        if (FindObstacle(push) != nullptr)
        {
            m_Blocked = true;
            m_HeldOffset -= push.GetX();
        }
    }
    if (!m_Blocked)
        m_HeldOffset = run;
}

void BrCharacterStateLeap::StopAtAHeldView()
{
    BrCharacter* owner = GetCharacter();
    if (!owner->GetWorld().IsScrollHeldBack())
        return;
    const float bound = BrEnemyRoster::ViewBoundX(owner);
    NoxVector3D position = owner->GetPosition();
    // Where the last frame left him, carried by this frame's scroll.
    const float from = m_StartPosition.GetX() + m_HeldOffset;
    if (std::fabs(position.GetX()) <= bound || std::fabs(from) > bound)
        return;
    const float edge = position.GetX() > 0.0f ? bound : -bound;
    m_Blocked = true;
    m_HeldOffset = edge - m_StartPosition.GetX();
    position.SetX(edge);
    owner->SetPosition(position);
}

BrGameAsset* BrCharacterStateLeap::FindObstacle(NoxVector3D& push) const
{
    BrCharacter* owner = GetCharacter();
    BrWorld& world = owner->GetWorld();
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        auto* object = dynamic_cast<BrGameAsset*>(world.ObjectAt(i));
        if (object == nullptr || object == owner || !object->GetEnabled() || !object->GetCollisionBlock())
            continue;
        if (owner->IsColliding(object, push))
            return object;
    }
    return nullptr;
}

void BrCharacterStateLeap::Touchdown()
{
    PutOnGroundLine(GetCharacter(), m_StartPosition.GetY());
    m_Airborne = false;
}

void BrCharacterStateLeap::LandAndMoveOn()
{
    BrCharacter* owner = GetCharacter();
    Touchdown();
    const NoxVector3D heading = owner->GetDirection();
    if (heading.GetX() == 0.0f && heading.GetY() == 0.0f)
        RequestState(owner, new BrCharacterStateIdle(owner));
    else
        RequestState(owner, new BrCharacterStateWalk(owner));
}

bool BrCharacterStateLeap::GetGroundLine(float& y) const
{
    if (!m_Airborne)
        return false;
    y = m_StartPosition.GetY();
    return true;
}
