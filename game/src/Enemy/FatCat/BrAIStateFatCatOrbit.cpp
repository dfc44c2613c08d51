/*
 * Circles the targeted hero in turns of orbiting and standing still while looking for a chance to
 * attack. With a target, an update first runs the circling clock, then tries a punch, then looks
 * for a reason to leap: a hero held by another enemy, a target crowded by enemies, or a target who
 * has stood still too long. Without a target the cat goes back to deciding.
 */
#include "BrAIStateFatCatOrbit.h"

#include "BrAIStateFatCatDecide.h"
#include "BrAIStateFatCatHit.h"
#include "BrAIStateFatCatJumpHit.h"
#include "BrEnemyRoster.h"
#include "BrFatCat.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorOrbit.h"
#include "BrWorld.h"
#include "NoxRandom.h"

BrAIStateFatCatOrbit::BrAIStateFatCatOrbit(BrEnemy* owner)
    : BrAIState(owner), m_OrbitTime(0.0f), m_StopTime(0.0f), m_PunchDelay(PUNCH_DELAY), m_StandingTime(0.0f)
{
}

BrAIStateFatCatOrbit::~BrAIStateFatCatOrbit() = default;

BrFatCat* BrAIStateFatCatOrbit::GetFatCat() const
{
    return static_cast<BrFatCat*>(m_pOwner);
}

void BrAIStateFatCatOrbit::Enter()
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    BrSteeringBehaviorOrbit* orbit = GetFatCat()->GetOrbitBehavior();
    orbit->SetOrbitTarget(target);
    // Without a target the first update thinks again; nothing circles a missing hero meanwhile.
    if (target != nullptr)
        m_pOwner->AddSteering(orbit);
    m_PunchDelay = PUNCH_DELAY;
    m_StandingTime = 0.0f;
    // The remainder gives whole seconds from 0 to ORBIT_SECONDS - 1, added to the shortest orbit,
    // so the length varies from one round to the next.
    m_OrbitTime = static_cast<float>(NoxRandom::Next() % ORBIT_SECONDS) + ORBIT_SHORTEST;
}

void BrAIStateFatCatOrbit::Update(float dt)
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (target == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateFatCatDecide(m_pOwner));
        return;
    }
    Circle(dt);
    TryPunch(target, dt);
    if (LeapOnHeldHero())
        return;
    if (IsCrowded(target))
    {
        LeapOn(target);
        return;
    }
    // Standing time adds up over unbroken slow updates; a single update above the minimum speed
    // starts the count from zero again.
    if (target->GetVelocity().Length() <= target->GetMinSpeed())
    {
        m_StandingTime += dt;
        if (m_StandingTime > STANDING_LIMIT)
            LeapOn(target);
    }
    else
        m_StandingTime = 0.0f;
}

// The sign of m_OrbitTime tells the phase: zero or more is orbiting, below zero is standing, when
// m_StopTime does the counting. With 0.01 left and a step of 0.02 it becomes -0.01, the orbit
// steering gives way to the stop steering, and the next update starts counting the stop.
void BrAIStateFatCatOrbit::Circle(float dt)
{
    BrSteeringBehaviorOrbit* orbit = GetFatCat()->GetOrbitBehavior();
    if (m_OrbitTime < 0.0f)
    {
        if (m_StopTime <= 0.0f)
            return;
        m_StopTime -= dt;
        if (m_StopTime > 0.0f)
            return;
        m_pOwner->AddSteering(orbit);
        // The next round goes the other way about the hero.
        orbit->InvertOrbitDirection();
        m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
        m_OrbitTime = static_cast<float>(NoxRandom::Next() % ORBIT_SECONDS) + ORBIT_SHORTEST;
        return;
    }
    m_OrbitTime -= dt;
    if (m_OrbitTime > 0.0f)
        return;
    m_StopTime = static_cast<float>(NoxRandom::Next() % STOP_SECONDS) + STOP_SHORTEST;
    m_pOwner->RemoveSteering(orbit);
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    // A phase that ran out exactly at 0 still counts as a stop.
    if (m_OrbitTime >= 0.0f)
        m_OrbitTime = -1.0f;
}

bool BrAIStateFatCatOrbit::TryPunch(BrPlayer* target, float dt)
{
    // The update that uses up the delay still refuses, so a punch is possible from the following
    // one. After that the delay stays spent until the state is entered again, and range and line
    // are tested on each call.
    if (m_PunchDelay > 0.0f)
    {
        m_PunchDelay -= dt;
        return false;
    }
    if (BrEnemyRoster::DistanceTo(m_pOwner, target) > m_pOwner->GetHitRange(Hit1) ||
        !BrEnemyRoster::InLine(target, m_pOwner))
        return false;
    return m_pOwner->RequestAIState(new BrAIStateFatCatHit(m_pOwner, target));
}

bool BrAIStateFatCatOrbit::LeapOnHeldHero()
{
    BrEnemy* holder = BrEnemyRoster::FindHolder(m_pOwner);
    if (holder == nullptr)
        return false;
    // The leap goes to the hero being held, who need not be the one the cat is circling.
    LeapOn(holder->GetGrabbedPlayer());
    return true;
}

bool BrAIStateFatCatOrbit::IsCrowded(BrPlayer const* target) const
{
    // Among the enemies of his own world around the target.
    unsigned int count = 0;
    const float x = target->GetPosition().GetX();
    // The band on x is a first sieve; an enemy inside it but too far off on another axis drops out
    // at the distance test. The increment stands last in the chain, so an enemy that fails an
    // earlier test is not counted.
    auto crowds = [&](BrEnemy const* enemy)
    {
        return enemy != m_pOwner && !enemy->IsKo() && BrEnemyRoster::DistanceTo(enemy, target) < CROWD_DISTANCE &&
               ++count >= CROWD_COUNT;
    };
    m_pOwner->GetWorld().ForEachEnemyAlong(x - CROWD_DISTANCE, x + CROWD_DISTANCE, crowds);
    return count >= CROWD_COUNT;
}

void BrAIStateFatCatOrbit::LeapOn(BrPlayer* hero)
{
    m_pOwner->RequestAIState(new BrAIStateFatCatJumpHit(m_pOwner, hero));
}

void BrAIStateFatCatOrbit::Exit()
{
    // The state can be left while orbiting or while standing, so both behaviours are taken off.
    m_pOwner->RemoveSteering(GetFatCat()->GetOrbitBehavior());
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
