/*
 * Makes a Yuppie flee the players and think for a drawn time before he chooses what to do next.
 * When the thinking ends he prefers a resurrection to an attack. Three checks in Update can ask
 * for an attack sooner: an enemy holding a player, a place beyond a scroll blocker, or a place
 * near the edge of the walkable band. Evade steering gives way to stop steering after EVADE_TIME
 * of movement.
 */
#include "BrAIStateYuppieDecide.h"

#include "BrAIStateYuppieAttack.h"
#include "BrAIStateYuppieResurrect.h"
#include "BrCharacterStateHelpers.h"
#include "BrCollisionZone.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "BrWorld.h"
#include "BrYuppie.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorEvade.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

BrAIStateYuppieDecide::BrAIStateYuppieDecide(BrEnemy* owner) : BrAIStateDecide(owner), m_fEvadeTime(0.0f) {}

BrAIStateYuppieDecide::~BrAIStateYuppieDecide() = default;

BrYuppie* BrAIStateYuppieDecide::GetYuppie() const
{
    return static_cast<BrYuppie*>(m_pOwner);
}

void BrAIStateYuppieDecide::Enter()
{
    StartThinking(DrawThinkingTime(THINKING_TIME_MIN, THINKING_TIME_STEPS));
    // A player who joined since the Yuppie was made is fled as well.
    GetYuppie()->AddPlayersAsPursuers();
    m_pOwner->AddSteering(GetYuppie()->GetEvadeBehavior());
    m_fEvadeTime = EVADE_TIME;
    m_pOwner->SetAITarget(nullptr, true);
}

void BrAIStateYuppieDecide::Update(float dt)
{
    BrPlayer* hunted = GetYuppie()->GetHuntedPlayer();
    // Without a hunted player everything waits: neither the thinking nor the evade time advances.
    if (hunted == nullptr)
        return;
    // At or below his minimum speed he counts as standing and is turned to face the hunted player.
    const bool stands = m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed();
    if (stands)
    {
        NoxVector3D toHunted = hunted->GetPosition() - m_pOwner->GetPosition();
        if (toHunted.Length() > 0.0f)
        {
            toHunted.Normalize();
            m_pOwner->SetDirection(toHunted);
        }
    }
    Think(dt);
    // Only time spent moving counts. With 0.02 left and a dt of 0.03 the timer drops to -0.01 and
    // evade is swapped for stop; the test for a positive timer keeps the swap from happening
    // again.
    if (m_fEvadeTime > 0.0f && !stands)
    {
        m_fEvadeTime -= dt;
        if (m_fEvadeTime <= 0.0f)
        {
            m_pOwner->RemoveSteering(GetYuppie()->GetEvadeBehavior());
            m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
        }
    }
    AttackHeldPlayer();
    AttackBeyondScrollBlocker(hunted);
    AttackAtBandEdge(hunted);
}

void BrAIStateYuppieDecide::AttackHeldPlayer()
{
    if (BrEnemy* holder = BrEnemyRoster::FindHolder(m_pOwner))
        m_pOwner->RequestAIState(new BrAIStateYuppieAttack(m_pOwner, holder->GetGrabbedPlayer()));
}

void BrAIStateYuppieDecide::AttackBeyondScrollBlocker(BrPlayer* hunted)
{
    if (BrEnemyRoster::IsBeyondScrollBlocker(m_pOwner))
        m_pOwner->RequestAIState(new BrAIStateYuppieAttack(m_pOwner, hunted));
}

// Asks for an attack when the centroid of his perspective zone comes within the margin of either
// edge. For a band from 100 to 300 and a margin of 20 that means below 120 or above 280, with 120
// and 280 themselves still inside. Without a band, or a zone with points, nothing is asked.
void BrAIStateYuppieDecide::AttackAtBandEdge(BrPlayer* hunted)
{
    BrWorld& world = m_pOwner->GetWorld();
    float minY = 0.0f;
    float maxY = 0.0f;
    BrCollisionZone* zone = m_pOwner->GetPerspectiveCollisionZone();
    if (!world.GetWalkableBand(minY, maxY) || zone == nullptr || zone->GetPointCount() == 0)
        return;
    const float y = zone->GetCentroid().GetY();
    if (y < minY + BAND_EDGE_MARGIN)
        m_pOwner->RequestAIState(new BrAIStateYuppieAttack(m_pOwner, hunted));
    if (y > maxY - BAND_EDGE_MARGIN)
        m_pOwner->RequestAIState(new BrAIStateYuppieAttack(m_pOwner, hunted));
}

// The attack here goes to the closest player, whereas the early attacks in Update take the held or
// the hunted one.
void BrAIStateYuppieDecide::EndThinkingTime()
{
    if (GetYuppie()->ComputeResurrectable() != nullptr)
        m_pOwner->RequestAIState(new BrAIStateYuppieResurrect(m_pOwner));
    else
        m_pOwner->RequestAIState(new BrAIStateYuppieAttack(m_pOwner, m_pOwner->ComputeClosestPlayer()));
}

// Either steering may be active, depending on whether the evade time ran out, so both are removed.
void BrAIStateYuppieDecide::Exit()
{
    m_pOwner->RemoveSteering(GetYuppie()->GetEvadeBehavior());
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
