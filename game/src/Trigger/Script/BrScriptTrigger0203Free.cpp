#include "BrScriptTrigger0203Free.h"

#include "BrAgent.h"
#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrObstacle.h"

#include <algorithm>

namespace
{
NoxVector3D const STOP_OFFSET(50.0f, -70.0f, 0.0f);
} // namespace

BrScriptTrigger0203Free::BrScriptTrigger0203Free() = default;

BrScriptTrigger0203Free::~BrScriptTrigger0203Free() = default;

NoxVector3D BrScriptTrigger0203Free::GetWalkPlace() const
{
    NoxVector3D place;
    BrScriptTrigger::GetWalkPlace(GetLiberator(), place);
    return place;
}

void BrScriptTrigger0203Free::SetLiberator(BrAgent* liberator)
{
    m_Liberator = NoxGameAssetHandle(liberator);
    if (liberator != nullptr)
        liberator->SetIsAIActive(false);
}

BrAgent* BrScriptTrigger0203Free::GetLiberator() const
{
    return m_Liberator.GetAs<BrAgent>();
}

void BrScriptTrigger0203Free::SetDoor(BrObstacle* door)
{
    m_Door = NoxGameAssetHandle(door);
}

BrObstacle* BrScriptTrigger0203Free::GetDoor() const
{
    return m_Door.GetAs<BrObstacle>();
}

NoxVector3D BrScriptTrigger0203Free::StopNextTo(BrObstacle const* door, BrAgent const* liberator)
{
    NoxVector3D stop = door->GetPosition() + STOP_OFFSET;
    BrCollisionZone const* doorGround = door->GetPerspectiveCollisionZone();
    // His standing ground, even while he lies knocked down on the way.
    BrCollisionZone const* ownGround =
        liberator != nullptr ? liberator->BrGameAsset::GetPerspectiveCollisionZone() : nullptr;
    if (doorGround == nullptr || ownGround == nullptr || doorGround->GetPointCount() == 0 ||
        ownGround->GetPointCount() == 0)
        return stop;
    // His ground there, against the door's: a stop inside the door's ground would hold him back short of
    // it, walking on the spot, so he stops just clear of it on the door's right.
    NoxVector3D const shift = stop - liberator->GetPosition();
    float const ownLeft = std::min(ownGround->ComputeLeftBoundary(), ownGround->ComputeRightBoundary());
    float const ownBottom = std::min(ownGround->ComputeTopBoundary(), ownGround->ComputeBotBoundary());
    float const ownTop = std::max(ownGround->ComputeTopBoundary(), ownGround->ComputeBotBoundary());
    float const doorRight = std::max(doorGround->ComputeLeftBoundary(), doorGround->ComputeRightBoundary());
    float const doorBottom = std::min(doorGround->ComputeTopBoundary(), doorGround->ComputeBotBoundary());
    float const doorTop = std::max(doorGround->ComputeTopBoundary(), doorGround->ComputeBotBoundary());
    bool const sameDepth = ownBottom + shift.GetY() < doorTop && ownTop + shift.GetY() > doorBottom;
    if (sameDepth && ownLeft + shift.GetX() < doorRight + DOOR_CLEARANCE)
        stop.SetX(stop.GetX() + (doorRight + DOOR_CLEARANCE - (ownLeft + shift.GetX())));
    return stop;
}

void BrScriptTrigger0203Free::ForgetGameAsset(BrGameAsset* object)
{
    BrScriptTrigger::ForgetGameAsset(object);
    Forget(m_Liberator, object);
    m_Enemies.Forget(dynamic_cast<BrEnemy*>(object));
    Forget(m_Door, object);
}

void BrScriptTrigger0203Free::RunStep(float dt)
{
    BrAgent* liberator = GetLiberator();
    BrObstacle* door = GetDoor();
    switch (GetStep())
    {
    case 0: // the agent sets off for the door
        if (door == nullptr)
        {
            Log("its 'Door' link is empty; the prisoners come out at once");
            FreeEveryone();
            GoToStep(3);
            break;
        }
        if (!CanWalk(liberator))
        {
            // Nobody left to open it: the door opens all the same, or it would shut the yard for good.
            Log("no agent standing to open the door; it opens");
            NextStep();
            break;
        }
        Walk(liberator, StopNextTo(door, liberator));
        NextStep();
        break;
    case 1:
    {
        // An agent knocked down on his way stops there (the walk goes back) and the door opens.
        bool const walking = CanWalk(liberator) && liberator->GetVelocity().Length() > liberator->GetMinSpeed();
        if (walking && door != nullptr)
            Walk(liberator, StopNextTo(door, liberator));
        if (!WaitFor(!walking, dt, WALK_TIME_OUT, "the agent's walk to the door"))
            break;
        PlayBrSound(NoxUnicode("Niveau2_PortesPrison.wav"));
        StopWalks();
        m_SlideTime = SLIDE_TIME;
        NextStep();
        break;
    }
    case 2: // the door slides open
        if (m_SlideTime > 0.0f)
        {
            m_SlideTime -= dt;
            if (door != nullptr)
                door->SetPosition(door->GetPosition() + NoxVector3D(-SLIDE_SPEED * dt, 0.0f, 0.0f));
            break;
        }
        // The door stands across the yard's whole depth, so its slide alone leaves the way shut: open, it
        // no longer holds anyone back (a hero on its near side was shut out of the rest of the scene).
        if (door != nullptr)
            door->SetCollisionBlock(false);
        FreeEveryone();
        NextStep();
        break;
    default:
        break;
    }
}

bool BrScriptTrigger0203Free::CanWalk(BrAgent const* liberator)
{
    return liberator != nullptr && liberator->GetCurrentHitPoints() > 0;
}

void BrScriptTrigger0203Free::FreeEveryone()
{
    BrAgent* liberator = GetLiberator();
    if (CanWalk(liberator))
        liberator->SetIsAIActive(true);
    m_Enemies.SetAIActive(true);
}
