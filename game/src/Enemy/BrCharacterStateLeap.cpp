/*
 * Carries a character through a leap: a ballistic arc measured from the take-off point, whose run
 * can be stopped by an obstacle or by the view's edge. StartLeap fixes side and angle, TakeOff
 * begins the air time, Fly places the character on each airborne frame, and Touchdown or
 * LandAndMoveOn returns him to his ground line. m_StartPosition is the anchor for all of this: it
 * moves with the scroll, and the offsets are counted from it.
 */
#include "BrCharacterStateLeap.h"

#include "BrCharacter.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrGameConstants.h"
#include "BrGroundSpots.h"
#include "BrPlayer.h"
#include "BrView.h"
#include "BrWorld.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace BrCharacterStateHelpers;

BrCharacterStateLeap::BrCharacterStateLeap(BrCharacter* owner, float speed, float angleRight, float angleLeft)
    : BrCharacterState(owner), m_AngleRight(angleRight), m_AngleLeft(angleLeft), m_TakeOffTime(0.0f),
      m_Speed(speed), m_Angle(angleLeft), m_HeldOffset(0.0f), m_PlaceOffset(0.0f), m_LastAirTime(0.0f),
      m_Blocked(false), m_Airborne(false)
{
}

BrCharacterStateLeap::~BrCharacterStateLeap() = default;

// Height is 0 at take-off and again at t = 2 * sin(angle) * speed / GRAVITY, when the arc is back
// on its line.
float BrCharacterStateLeap::HeightAt(float t) const
{
    return std::sin(m_Angle) * m_Speed * t - t * t * GRAVITY * 0.5f;
}

// The sign comes from the cosine: an angle past a quarter turn runs left, hence separate angles
// for the two sides.
float BrCharacterStateLeap::RunAt(float t) const
{
    return std::cos(m_Angle) * m_Speed * t;
}

// Reads the side StartLeap stored, not the present facing, so turning in the air does not alter
// the answer.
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
    m_PlaceOffset = 0.0f;
    m_LastAirTime = 0.0f;
    m_Blocked = false;
    m_Airborne = false;
}

void BrCharacterStateLeap::TakeOff()
{
    // The anchor is taken again because the character may have moved between StartLeap and leaving
    // the ground.
    m_StartPosition = GetCharacter()->GetPosition();
    m_TakeOffTime = GetTimeInState();
    m_LastAirTime = 0.0f;
    m_Airborne = true;
}

void BrCharacterStateLeap::Fly()
{
    BrCharacter* owner = GetCharacter();
    // The world's scroll since the last frame (or the take-off) placed him carries the arc with the street.
    m_StartPosition += owner->GetLastScrollStep();
    const float t = GetAirTime();
    // Held, he makes for his place at the run's pace.
    if (m_Blocked)
    {
        // The pace is the ground covered since the last Fly. Clamping the step to it avoids
        // overshooting: at pace 5 and a place 12 away, he moves 5, 5 and then 2.
        const float pace = std::fabs(std::cos(m_Angle)) * m_Speed * std::max(0.0f, t - m_LastAirTime);
        m_HeldOffset += std::max(-pace, std::min(pace, m_PlaceOffset - m_HeldOffset));
    }
    m_LastAirTime = t;
    const float run = m_Blocked ? m_HeldOffset : RunAt(t);
    owner->SetGroundOffset(HeightAt(t));
    // The position's y now includes the height, so the ground line has to be read from
    // m_StartPosition while he flies.
    owner->SetPosition(m_StartPosition + NoxVector3D(run, owner->GetGroundOffset(), 0.0f));
    if (!m_Blocked)
        StopAtTheViewsEdge();
    if (owner->GetCollisionBlock() && !m_Blocked)
    {
        NoxVector3D push;
        if (FindObstacle(push) != nullptr)
        {
            m_Blocked = true;
            // m_HeldOffset still holds the last frame's run, the spot before he ran in, and the
            // push is taken off that. Making the place equal to it lets him come straight down
            // there, from the next Fly on.
            m_HeldOffset -= push.GetX();
            m_PlaceOffset = m_HeldOffset;
        }
    }
    // Remembered as the last free offset, which the edge and obstacle checks of the next frame
    // start from.
    if (!m_Blocked)
        m_HeldOffset = run;
}

void BrCharacterStateLeap::StopAtTheViewsEdge()
{
    BrCharacter* owner = GetCharacter();
    const float bound = BrView::BoundX(owner);
    NoxVector3D position = owner->GetPosition();
    // Where the last frame left him, carried by this frame's scroll.
    const float from = m_StartPosition.GetX() + m_HeldOffset;
    const float side = BrView::SidePast(position.GetX(), bound);
    if (side == 0.0f)
        return;
    // A leap from outside the view, or one heading into it, keeps its run. (The bound narrows as his
    // pictures widen in the air: whether he leapt from inside is told by the view, at the take-off.)
    if (std::fabs(m_StartPosition.GetX()) > BrGameConstants::VIEW_HALF_WIDTH ||
        std::cos(m_Angle) * side <= 0.0f)
        return;
    if (BrView::GoesToward(owner, side))
        return;
    const float edge = side * bound;
    m_Blocked = true;
    // At the edge, or where the last frame left him if that was past it already.
    const float held = side * std::max(side * from, bound);
    // With the bound at 400 and the last frame at 390 he is held at 400; from 410 he stays at 410.
    // Stored relative to the anchor, 400 with a take-off at 150 becomes 250.
    m_HeldOffset = held - m_StartPosition.GetX();
    m_PlaceOffset = PlaceApartAtTheEdge(edge, -side) - m_StartPosition.GetX();
    position.SetX(held);
    owner->SetPosition(position);
}

// Covers the phases on the ground, as Fly handles the edge in the air. Only a step leading further
// out is taken back; a step inwards is left alone.
void BrCharacterStateLeap::KeepWithinTheView(float dt)
{
    if (m_Airborne)
        return;
    BrCharacter* owner = GetCharacter();
    NoxVector3D position = owner->GetPosition();
    const float step = owner->GetVelocity().GetX() * dt;
    const float side = BrView::SidePast(position.GetX(), BrView::BoundX(owner));
    if (side == 0.0f || step * side <= 0.0f || BrView::GoesToward(owner, side))
        return;
    // With the bound at 400, a step of 10 that ended at 408 is cut to 400, while one from 405 to
    // 415 goes back to 405.
    position.SetX(side * std::max(side * (position.GetX() - step), BrView::BoundX(owner)));
    owner->SetPosition(position);
}

// Gives the x where a held leap should come down. With the edge at 400, inward -1 and a take-off
// at 150, the search may go back 250; a take-off beyond the edge leaves a reach of 0.
float BrCharacterStateLeap::PlaceApartAtTheEdge(float edge, float inward) const
{
    // Back along his run as far as the take-off, on his take-off line.
    const float reach = std::max(0.0f, (m_StartPosition.GetX() - edge) * inward);
    return BrGroundSpots(GetCharacter(), m_StartPosition.GetY(), edge, inward, reach,
                         BrGroundSpots::Takers::HeldLeapsToo)
        .FirstFree(reach);
}

// Returns the first colliding object in world order, not the nearest, with push filled in by that
// collision test.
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

// Uses the anchor's y because the character's own y still has the height in it.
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
    // A character with no heading stops; one still steering walks on without passing through idle.
    if (heading.GetX() == 0.0f && heading.GetY() == 0.0f)
        RequestState(owner, new BrCharacterStateIdle(owner));
    else
        RequestState(owner, new BrCharacterStateWalk(owner));
}

// On false, y is left as the caller set it, since on the ground the character's own position
// already gives the line.
bool BrCharacterStateLeap::GetGroundLine(float& y) const
{
    if (!m_Airborne)
        return false;
    y = m_StartPosition.GetY();
    return true;
}
