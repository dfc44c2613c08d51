/*
 * Implements an enemy who owns his steering behaviours, turns repeated hits into a spell of
 * invincibility and throws grenades. Create builds the behaviours and begins in the idle AI state,
 * and CreateDecideState supplies the state that picks his attacks. HandleMessage counts the hits
 * that Update later checks against the limit. ThrowGrenade creates, places and launches a grenade
 * in one call, with heights measured from his feet.
 */
#include "BrFRedore.h"

#include "BrAIStateFRedoreDecide.h"
#include "BrAIStateIdle.h"
#include "BrCollisionZone.h"
#include "BrEnemyHitReception.h"
#include "BrFRedoreGrenade.h"
#include "BrFRedoreGrenadeDesc.h"
#include "BrFRedoreHitRows.h"
#include "BrFRedoreNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorOrbit.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxMessage.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviorStop.h"

namespace
{
constexpr float HALF_TURN = 3.1415927f; // radians

// The centre of the object's ground polygon; its position without one.
NoxVector3D GroundCentreOf(BrGameAsset const* asset)
{
    BrCollisionZone const* zone = asset->GetPerspectiveCollisionZone();
    if (zone == nullptr || zone->GetPointCount() == 0)
        return asset->GetPosition();
    return NoxVector3D(zone->GetCentroid().GetX(), zone->GetCentroid().GetY(), 0.0f);
}
} // namespace

BrFRedore::BrFRedore() : m_HitCount(0) {}

BrFRedore::~BrFRedore()
{
    // The steering set outlives the behaviours: it lets go of them first.
    RemoveOwnSteering();
}

void BrFRedore::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    // An existing behaviour is kept when Create runs again, so pointers to it held by the steering
    // set stay valid.
    if (!m_pArrive)
        m_pArrive = std::make_unique<NoxSteeringBehaviorArrive>();
    if (!m_pPursuit)
        m_pPursuit = std::make_unique<BrSteeringBehaviorPursuitOffset>();
    m_pPursuit->SetOffset(PURSUIT_OFFSET);
    if (!m_pOrbit)
        m_pOrbit = std::make_unique<BrSteeringBehaviorOrbit>();
    RequestAIState(new BrAIStateIdle(this));
    SetVanishOnDeath(false);
    SetFlyOnFall(false);
    m_HitCount = 0;
}

BrAIState* BrFRedore::CreateDecideState()
{
    return new BrAIStateFRedoreDecide(this);
}

void BrFRedore::RemoveOwnSteering()
{
    RemoveSteering(m_pArrive.get());
    RemoveSteering(m_pPursuit.get());
    RemoveSteering(m_pOrbit.get());
    RemoveSteering(GetStopBehavior());
}

void BrFRedore::Update(float dt)
{
    BrEnemy::Update(dt);
    // The limit has to be exceeded, not just reached: with a limit of 3, the fourth hit would
    // bring the invincibility. The count then starts again from zero.
    if (m_HitCount > HITS_BEFORE_INVINCIBLE)
    {
        SetInvincible(INVINCIBLE_TIME, true);
        m_HitCount = 0;
    }
}

void BrFRedore::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    // Only a message that the hit rows handled counts. A falling obstacle is handled too but does
    // not bring the invincibility closer.
    if (BrEnemyHitReception::Handle(this, message, BrFRedoreHitRows::Rows()) &&
        message->GetMessage() != BrNames::MSG_HIT_OBSTACLE_FALL)
        ++m_HitCount;
}

void BrFRedore::ThrowGrenade(BrPlayer* target)
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (target == nullptr || manager == nullptr)
        return;
    BrFRedoreGrenadeDesc desc;
    desc.m_ID = 0;
    desc.m_Mouse = false;
    desc.m_Type = BrNames::FRedore::TYPE_GRENADE;
    desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
    desc.m_StartAnimation = BrNames::FRedore::ANIM_GRENADE_SPIN;
    desc.m_HScrollingSpeedCoef = 1.0f;
    desc.m_VScrollingSpeedCoef = 1.0f;
    desc.m_pThrower = this;
    auto* grenade = manager->CreateGameAsset<BrFRedoreGrenade, BrFRedoreGrenadeDesc>(&desc);
    // The grenade has to be added before its parent is tested, since the parent shows whether the
    // world took it.
    GetWorld().AddObject(grenade);
    if (grenade->GetParent() == nullptr)
    {
        // No world to fly in.
        manager->DeleteGameAsset(grenade);
        return;
    }

    const NoxVector3D own = GetPosition();
    // The grenade starts on the target's side of the thrower; a target at exactly the same x
    // counts as being on the negative side.
    const float side = target->GetPosition().GetX() - own.GetX() > 0.0f ? GRENADE_SIDE : -GRENADE_SIDE;
    const NoxVector3D start = own + NoxVector3D(side, GRENADE_RISE, 0.0f);
    // Its ground line is his: the height it flies at is measured from his feet, as the landing height is.
    const NoxVector3D feet = GroundCentreOf(this);
    // With his feet at Y 60 and the start at Y 150 the offset is 90. Throw reads both the offset
    // and the position, so they are set before it is called.
    grenade->SetGroundOffset(start.GetY() - feet.GetY());
    grenade->SetPosition(start);

    const NoxVector3D aim = GroundCentreOf(target);
    const float dx = aim.GetX() - start.GetX();
    // The angle is solved for a throw towards +x and mirrored below if needed. For a dx of -200 it
    // is solved for 200; an angle of 0.5 then becomes about 2.64, with the same sine but a
    // negative cosine, so the rise is equal and the flight goes left.
    float angle =
        BrFRedoreGrenade::ComputeLaunchAngle(dx < 0.0f ? -dx : dx, aim.GetY() - start.GetY(), GRENADE_SPEED);
    if (start.GetX() > aim.GetX())
        angle = HALF_TURN - angle; // towards -x
    // The landing height is relative to his feet as well: an aim at Y 80 with feet at Y 60 gives
    // 20.
    grenade->Throw(GRENADE_SPEED, angle, aim.GetY() - feet.GetY());
}
