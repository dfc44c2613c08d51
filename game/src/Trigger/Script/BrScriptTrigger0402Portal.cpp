/*
 * One end of a passage between two doors. RunStep() waits for the fight to end, shows an arrow,
 * waits for the first player's confirm with a hero in the zone, and carries the heroes to the
 * other end behind a fade. The passage moves the world, not a camera: everything is shifted until
 * the other end's arrival point lies at the origin. Afterwards the trigger waits at the door step
 * again. Without another end no step runs.
 */
#include "BrScriptTrigger0402Portal.h"

#include "BrAction.h"
#include "BrCollisionZone.h"
#include "BrPlayer.h"
#include "BrWayPoint.h"
#include "BrWorld.h"

#include <cmath>

namespace
{
constexpr char const* SOUND_PASSAGE = "Porte_Effet.wav";
// Enemies that are hidden or disabled do not keep the door closed.
constexpr unsigned int KO_OF_SHOWN_AND_ENABLED =
    BrScriptTrigger::SKIP_HIDDEN | BrScriptTrigger::SKIP_DISABLED;

// NextStep() walks through these in order, so a new step has to be put where it is to happen.
enum Step
{
    STEP_FIGHT,
    STEP_DOOR,
    STEP_FADE_OUT,
    STEP_PASSAGE,
    STEP_FADE_IN
};
} // namespace

BrScriptTrigger0402Portal::BrScriptTrigger0402Portal() = default;

BrScriptTrigger0402Portal::~BrScriptTrigger0402Portal()
{
    m_Arrow.DeleteGameAsset();
}

void BrScriptTrigger0402Portal::SetOtherEnd(BrScriptTrigger0402Portal* otherEnd)
{
    m_OtherEnd = NoxGameAssetHandle(otherEnd);
}

BrScriptTrigger0402Portal* BrScriptTrigger0402Portal::GetOtherEnd() const
{
    return m_OtherEnd.GetAs<BrScriptTrigger0402Portal>();
}

void BrScriptTrigger0402Portal::SetCameraArrival(BrWayPoint* arrival)
{
    m_CameraArrival = NoxGameAssetHandle(arrival);
}

BrWayPoint* BrScriptTrigger0402Portal::GetCameraArrival() const
{
    return m_CameraArrival.GetAs<BrWayPoint>();
}

NoxVector3D BrScriptTrigger0402Portal::ArrivalPoint() const
{
    BrWayPoint const* arrival = GetCameraArrival();
    BrCollisionZone const* zone = arrival != nullptr ? arrival->GetPerspectiveCollisionZone() : nullptr;
    // Without a way point or its zone, the door's own position serves as the arrival point.
    if (zone == nullptr)
        return GetPosition();
    NoxVector2D const centroid = zone->GetCentroid();
    return NoxVector3D(centroid.GetX(), centroid.GetY(), 0.0f);
}

void BrScriptTrigger0402Portal::ForgetGameAsset(BrGameAsset* object)
{
    BrScriptTrigger::ForgetGameAsset(object);
    Forget(m_OtherEnd, object);
    Forget(m_CameraArrival, object);
}

void BrScriptTrigger0402Portal::Update(float dt)
{
    BrScriptTrigger::Update(dt);
    if (GetIsActive() && GetOtherEnd() == nullptr)
        return;
    BobArrow(dt);
}

void BrScriptTrigger0402Portal::RunStep(float)
{
    BrScriptTrigger0402Portal* otherEnd = GetOtherEnd();
    if (otherEnd == nullptr)
        return;
    switch (GetStep())
    {
    case STEP_FIGHT:
        if (!CheckIfAllEnemiesAreKO(KO_OF_SHOWN_AND_ENABLED))
            break;
        MakeArrow();
        NextStep();
        break;
    case STEP_DOOR:
        if (!IsHeroInZone() || !FirstPlayerConfirms())
            break;
        FadeOut();
        // Off for the whole passage; STEP_FADE_IN gives them back once the picture has returned.
        EnablePlayersControls(false);
        m_Arrow.DeleteGameAsset();
        PlayBrSound(NoxUnicode(SOUND_PASSAGE));
        NextStep();
        break;
    case STEP_FADE_OUT:
        if (WaitFade())
            NextStep();
        break;
    case STEP_PASSAGE:
        // Comes after the fade-out has ended, so the jump of the world is not seen.
        GoThrough(*otherEnd);
        FadeIn();
        NextStep();
        break;
    case STEP_FADE_IN:
        if (!WaitFade())
            break;
        EnablePlayersControls(true);
        // Inactive at the door step: the next hero in the zone makes it ready again, without a fight or an
        // arrow.
        Reset();
        GoToStep(STEP_DOOR);
        break;
    default:
        break;
    }
}

void BrScriptTrigger0402Portal::MakeArrow()
{
    // Fixed when the arrow is made, before later shifts of the world can change the sign. A height
    // of exactly 0 counts as upper.
    m_UpperDoor = GetPosition().GetY() >= 0.0f;
    // If the sprite cannot be made the door still works; BobArrow() then finds nothing to move.
    if (!m_Arrow.CreateGameAsset(GetGameAssetManager(), nullptr, m_UpperDoor ? ARROW_UPPER : ARROW_LOWER))
        return;
    m_Arrow.GetSprite()->SetScale(NoxVector3D(ARROW_SCALE, ARROW_SCALE, 1.0f));
}

void BrScriptTrigger0402Portal::BobArrow(float dt)
{
    NoxGameAsset* arrow = m_Arrow.GetSprite();
    if (arrow == nullptr || !arrow->GetRender())
        return;
    // A speed of zero means that the arrow has not started yet.
    if (m_ArrowSpeed == 0.0f)
        m_ArrowSpeed = ARROW_SPEED;
    m_ArrowOffset += dt * m_ArrowSpeed;
    // Clamped before turning, so a long frame cannot carry it past the limit. With a swing of 10,
    // an offset of 10.3 becomes 10 and the speed turns negative.
    if (std::fabs(m_ArrowOffset) > ARROW_SWING)
    {
        bool const rising = m_ArrowSpeed >= 0.0f;
        m_ArrowOffset = rising ? ARROW_SWING : -ARROW_SWING;
        m_ArrowSpeed = rising ? -ARROW_SPEED : ARROW_SPEED;
    }
    // The arrow moves on a slant, mirrored between the two doors. With ARROW_SIDE at 50 and an
    // offset of 10, the upper one sits at (40, 10) and the lower one at (-40, 10) from the
    // trigger.
    NoxVector3D const bob = m_UpperDoor ? NoxVector3D(ARROW_SIDE - m_ArrowOffset, m_ArrowOffset, 0.0f)
                                        : NoxVector3D(-ARROW_SIDE + m_ArrowOffset, m_ArrowOffset, 0.0f);
    arrow->SetPosition(GetPosition() + bob);
}

void BrScriptTrigger0402Portal::GoThrough(BrScriptTrigger0402Portal const& otherEnd)
{
    // Copied before the loop, since the objects it is worked out from can move in it; every object
    // has to be shifted by the same amount.
    NoxVector3D const arrival = otherEnd.ArrivalPoint();
    BrWorld& world = GetWorld();
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
        if (NoxGameAsset* object = world.ObjectAt(i))
            object->SetPosition(object->GetPosition() - arrival);
    // Read after the loop, when the other end has been shifted too. With the arrival at x 3000 and
    // the door at x 2800, the heroes are put at x -200.
    NoxVector3D const door = otherEnd.GetPosition();
    if (BrPlayer* first = world.PlayerAt(0))
        first->SetPosition(door);
    // The second hero is set a little lower, so that the two do not stand on one spot.
    if (world.CountPlayers() > 1)
        if (BrPlayer* second = world.PlayerAt(1))
            second->SetPosition(door + NoxVector3D(0.0f, -SECOND_HERO_BELOW, 0.0f));
}

bool BrScriptTrigger0402Portal::FirstPlayerConfirms() const
{
    // The first player's confirm opens the door, whichever hero stands in the zone.
    BrPlayer const* first = GetWorld().PlayerAt(0);
    return first != nullptr && first->TestControlMap(ACTION_USE) != 0.0f;
}
