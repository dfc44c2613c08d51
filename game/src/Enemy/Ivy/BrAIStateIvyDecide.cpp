/*
 * Keeps Ivy away from the players while she thinks, and picks the moment to attack. Enter draws a
 * thinking time and attaches evade and obstacle avoidance steering. Update then tests several
 * triggers side by side: an enemy holding a player, the target close and in line, and the edge of
 * the view; EndThinkingTime adds the end of the thinking itself. All of them go through Attack,
 * which requests BrAIStateIvyAttack.
 */
#include "BrAIStateIvyDecide.h"

#include "BrAIStateIvyAttack.h"
#include "BrEnemyRoster.h"
#include "BrFratBoy.h"
#include "BrIvy.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorObstacleAvoidance.h"
#include "BrView.h"
#include "BrWorld.h"
#include "NoxSteeringBehaviorEvade.h"

#include <algorithm>
#include <vector>

BrAIStateIvyDecide::BrAIStateIvyDecide(BrEnemy* owner)
    : BrAIStateDecide(owner), m_ApproachDelay(APPROACH_DELAY), m_WatchDelay(WATCH_DELAY)
{
}

BrAIStateIvyDecide::~BrAIStateIvyDecide() = default;

BrIvy* BrAIStateIvyDecide::GetIvy() const
{
    return static_cast<BrIvy*>(m_pOwner);
}

void BrAIStateIvyDecide::Enter()
{
    StartThinking(DrawThinkingTime(THINK_SHORTEST, THINK_TENTHS));
    // A hero who joined since is kept away from as well.
    BrEnemyRoster::AddPlayersAsPursuers(m_pOwner, GetIvy()->GetEvadeBehavior());
    m_pOwner->AddSteering(GetIvy()->GetEvadeBehavior());
    m_pOwner->AddSteering(m_pOwner->GetObstacleAvoidBehavior());
    m_ApproachDelay = APPROACH_DELAY;
    m_WatchDelay = WATCH_DELAY;
}

void BrAIStateIvyDecide::Update(float dt)
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (target == nullptr)
        return;
    // Standing still, she turns to the target; at distance zero there is no direction to take.
    if (m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed() &&
        BrEnemyRoster::DistanceTo(m_pOwner, target) > 0.0f)
        m_pOwner->SetDirection(BrEnemyRoster::DirectionTo(m_pOwner, target));
    if (GetThinkingTime() > 0.0f)
    {
        Think(dt);
        // Tested again because Think may just have used up the time, and the watch belongs to the
        // thinking phase only.
        if (GetThinkingTime() > 0.0f)
        {
            if (m_WatchDelay <= 0.0f)
                WatchFratBoys();
            else
                m_WatchDelay -= dt;
        }
    }
    Approach(target, dt);
    WatchScrollBlockers(target, dt);
}

void BrAIStateIvyDecide::WatchFratBoys()
{
    // The attack goes to the player being held, who need not be her own target.
    if (BrEnemy* holder = BrEnemyRoster::FindHolder(m_pOwner))
        Attack(holder->GetGrabbedPlayer());
}

void BrAIStateIvyDecide::Approach(BrPlayer* target, float dt)
{
    if (m_ApproachDelay > 0.0f)
    {
        m_ApproachDelay -= dt;
        return;
    }
    const float distance = BrEnemyRoster::DistanceTo(m_pOwner, target);
    // Her speed shrinks with the distance: with a SLOW_DISTANCE of 200, a target 50 away moving at
    // 120 gives 50 / 200 * 120 = 30. The cap keeps a fast target from driving her above her
    // initial speed.
    if (distance < SLOW_DISTANCE)
        m_pOwner->SetCurrentSpeed(
            std::min(distance / SLOW_DISTANCE * target->GetCurrentSpeed(), m_pOwner->GetInitialSpeed()));
    if (distance <= ATTACK_DISTANCE && BrEnemyRoster::InLine(m_pOwner, target))
        Attack(target);
}

void BrAIStateIvyDecide::WatchScrollBlockers(BrPlayer* target, float dt)
{
    if (BrEnemyRoster::IsBeyondScrollBlocker(m_pOwner))
        Attack(target);
    else if (StepsPastAHeldView(dt))
    {
        // Cornered, she stops: the attack takes over only after her next step, which the evade would make
        // past the edge.
        m_pOwner->RemoveSteering(GetIvy()->GetEvadeBehavior());
        m_pOwner->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        Attack(target);
    }
}

// Looks one step ahead: from x 100 at a speed of -60 and a dt of 0.5 she would stand at 70,
// running to side -1. Only a held edge on the side she runs to counts, so she may still run away
// from it.
bool BrAIStateIvyDecide::StepsPastAHeldView(float dt) const
{
    float const runX = m_pOwner->GetVelocity().GetX();
    if (runX == 0.0f)
        return false;
    float const side = runX > 0.0f ? 1.0f : -1.0f;
    float const nextX = m_pOwner->GetPosition().GetX() + runX * dt;
    return BrView::HeldSidePast(m_pOwner, nextX) == side;
}

// With FRATBOYS_HOLD_BACK or more FratBoys standing she leaves the fight to them and thinks again,
// drawing from RETHINK_TENTHS. Without a target she stays in this state.
void BrAIStateIvyDecide::EndThinkingTime()
{
    if (CountStandingFratBoys() >= FRATBOYS_HOLD_BACK)
    {
        StartThinking(DrawThinkingTime(THINK_SHORTEST, RETHINK_TENTHS));
        return;
    }
    if (BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner))
        Attack(target);
}

unsigned int BrAIStateIvyDecide::CountStandingFratBoys() const
{
    std::vector<NoxGameAsset*> const& fratBoys = m_pOwner->GetWorld().Selected(IsOfKind<BrFratBoy>);
    unsigned int count = 0;
    for (NoxGameAsset* object : fratBoys)
    {
        // The cast relies on the selection having let through BrFratBoy objects only.
        auto* fratBoy = static_cast<BrFratBoy*>(object);
        if (!fratBoy->IsKo() && fratBoy->GetEnabled())
            ++count;
    }
    return count;
}

void BrAIStateIvyDecide::Attack(BrPlayer* player)
{
    m_pOwner->RequestAIState(new BrAIStateIvyAttack(m_pOwner, player));
}

void BrAIStateIvyDecide::Exit()
{
    m_pOwner->RemoveSteering(GetIvy()->GetEvadeBehavior());
    m_pOwner->RemoveSteering(m_pOwner->GetObstacleAvoidBehavior());
}
