/*
 * Sets up the Sheperd boss, takes his hits and keeps the path he runs along. HandleMessage counts
 * blows in m_HitCount, and Update turns RUN_AFTER_HITS of them into a forced run. The run state
 * then steers by the path methods: ClosestPathPosition chooses the starting index, GetPathPosition
 * reads the point there and NextPathPosition steps to a neighbour. He owns his arrive and pursuit
 * behaviours, so the steering has to drop them before they go.
 */
#include "BrSheperd.h"

#include "BrAIStateIdle.h"
#include "BrAIStateSheperdDecide.h"
#include "BrAIStateSheperdRun.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateInPain.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSheperdDesc.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

#include <algorithm>

namespace
{
constexpr int SHEPERD_OBSTACLE_FALL_PRIORITY = 10; // the fall and the AI reset after a fallen prop
constexpr int SHEPERD_OBSTACLE_FALL_DAMAGE = 10;   // before the toughness

// The boss rows; the heavier blows and the specials do not restart a stagger already under way.
std::vector<BrEnemyHitRow> const& SheperdRows()
{
    static const std::vector<BrEnemyHitRow> rows = []
    {
        // The changes are made to a copy, so the shared boss rows stay as they are. The static
        // local builds the table once, on first use.
        std::vector<BrEnemyHitRow> result = BrEnemyHitReception::BossRows();
        for (BrEnemyHitRow& row : result)
        {
            const NoxUnicode name(row.message);
            // Only these four light blows start the pain again; every other row has the flag
            // cleared.
            row.resetPain = name == BrNames::MSG_HIT1 || name == BrNames::MSG_HIT2 ||
                            name == BrNames::MSG_HIT_BACK || name == BrNames::MSG_HIT_JUMP;
        }
        return result;
    }();
    return rows;
}
} // namespace

// Corners in running order. NextPathPosition wraps round, so the last point leads straight back to
// the first and the path is a closed rectangle.
NoxVector3D const BrSheperd::TRACK[TRACK_POINT_COUNT] = {
    NoxVector3D(-550.0f, 50.0f, 0.0f),
    NoxVector3D(-550.0f, -250.0f, 0.0f),
    NoxVector3D(550.0f, -250.0f, 0.0f),
    NoxVector3D(550.0f, 50.0f, 0.0f),
};

BrSheperd::BrSheperd() : m_PathIndex(0), m_HitCount(0) {}

BrSheperd::~BrSheperd()
{
    // The set lets go of the behaviours before they are deleted.
    if (m_pArrive)
        RemoveSteering(m_pArrive.get());
    if (m_pPursuit)
        RemoveSteering(m_pPursuit.get());
}

void BrSheperd::Create(BrSheperdDesc* desc)
{
    Create(static_cast<BrEnemyDesc*>(desc));
}

void BrSheperd::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    // A repeated Create keeps the existing behaviours, so pointers already handed to the steering
    // stay valid.
    if (!m_pArrive)
        m_pArrive = std::make_unique<NoxSteeringBehaviorArrive>();
    if (!m_pPursuit)
        m_pPursuit = std::make_unique<BrSteeringBehaviorPursuitOffset>();
    RequestAIState(new BrAIStateIdle(this));
    SetVanishOnDeath(false);
    SetFlyOnFall(false);
    m_PathIndex = 0;
    // Cleared first, or a second Create would append the four corners again.
    m_Path.Clear();
    for (NoxVector3D const& point : TRACK)
        m_Path.Add(point);
    m_HitCount = 0;
}

BrAIState* BrSheperd::CreateDecideState()
{
    return new BrAIStateSheperdDecide(this);
}

void BrSheperd::Update(float dt)
{
    BrEnemy::Update(dt);
    // Hits are only counted while messages are handled; the run is requested here, once per update
    // at most. The count starts again at zero whatever becomes of the request.
    if (m_HitCount >= RUN_AFTER_HITS)
    {
        SetInvincible(HIT_SPELL_INVINCIBILITY, false);
        RequestAIState(new BrAIStateSheperdRun(this, FORCED_RUN_PRIORITY));
        m_HitCount = 0;
    }
}

void BrSheperd::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    if (!GetEnabled())
        return;
    // Handled before the sender check, because a falling prop need not be sent by a player.
    if (message->GetMessage() == BrNames::MSG_HIT_OBSTACLE_FALL)
    {
        ObstacleFall(message);
        return;
    }
    if (dynamic_cast<BrPlayer*>(message->GetSender()) == nullptr)
        return;
    // A blow that the table accepts counts once, and the return keeps it from being counted again
    // below.
    if (BrEnemyRoster::HandleHit(this, message, SheperdRows()))
    {
        ++m_HitCount;
        return;
    }
    // A soft special on a staggering Sheperd does nothing but count.
    const bool damage = GetWorld().IsDamageOn();
    if (damage && message->GetMessage() == BrNames::MSG_HIT_SPECIAL_SOFT && !GetInvincible() &&
        dynamic_cast<BrCharacterStateInPain*>(GetStateMachine()->GetCurrentState()) != nullptr)
        ++m_HitCount;
}

void BrSheperd::ObstacleFall(NoxMessage* message)
{
    // With damage off or while he is invincible, the prop has no effect at all, not even on the
    // hit count.
    if (!GetWorld().IsDamageOn() || GetInvincible())
        return;
    // If he is already falling he loses no hit points and does not fall again, but the AI reset
    // and the count below still apply. Otherwise toughness lowers the damage: with toughness 4 he
    // loses 10 - 4 = 6, with toughness 12 he loses 0.
    if (dynamic_cast<BrCharacterStateFall*>(GetStateMachine()->GetCurrentState()) == nullptr)
    {
        // A tough Sheperd takes nothing from a fallen prop; it is never healed by one.
        SetCurrentHitPoints(GetCurrentHitPoints() -
                            std::max(0, SHEPERD_OBSTACLE_FALL_DAMAGE - GetCurrentToughness()));
        RequestCharacterState(new BrCharacterStateFall(this, SHEPERD_OBSTACLE_FALL_PRIORITY, false, false));
        // The KO is sent only from this branch, after the hit points have been lowered.
        if (GetCurrentHitPoints() < 1)
            BrEnemyHitReception::SendKO(this, message->GetSender());
    }
    RequestAIState(new BrAIStateIdle(this, SHEPERD_OBSTACLE_FALL_PRIORITY));
    ++m_HitCount;
}

NoxVector3D BrSheperd::PathPoint(unsigned int index) const
{
    // The stored corners stay unchanged; the band is applied at each read, so distance tests and
    // steering targets use the same adjusted point.
    return KeepInWalkableBand(m_Path[index]);
}

void BrSheperd::ClosestPathPosition()
{
    // Index 0 is both the first candidate and the result for a path with fewer than two points.
    m_PathIndex = 0;
    if (m_Path.GetSize() < 2)
        return;
    const NoxVector3D position = GetPosition();
    // Squared lengths are enough for comparing. The test is strict, so of two equally near points
    // the lower index wins.
    for (unsigned int i = 1; i < m_Path.GetSize(); ++i)
        if ((PathPoint(i) - position).LengthSquared() < (PathPoint(m_PathIndex) - position).LengthSquared())
            m_PathIndex = i;
}

NoxVector3D BrSheperd::GetPathPosition() const
{
    return PathPoint(m_PathIndex);
}

void BrSheperd::NextPathPosition(bool backwards)
{
    const unsigned int count = m_Path.GetSize();
    // An empty path would otherwise make count - 1 wrap round to a huge unsigned index.
    if (count == 0)
        return;
    // Both directions wrap. With four points, going back from 0 gives 3 and going on from 3 gives
    // 0.
    if (backwards)
        m_PathIndex = m_PathIndex == 0 ? count - 1 : m_PathIndex - 1;
    else
        m_PathIndex = m_PathIndex + 1 >= count ? 0 : m_PathIndex + 1;
}
