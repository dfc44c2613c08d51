/*
 * Holds what his states share: ammunition, the count of hits taken, the evade and arrive
 * behaviours, and the rules for reach, way points and attack patterns. Create sets him up and
 * starts him idle; CreateDecideState then picks running or attacking by AI mode. Messages from
 * players raise the hit count, and Update turns enough hits into a spell of invincibility. The
 * states call back here to reload, aim and find their way.
 */
#include "BrSchuld.h"

#include "BrAIStateIdle.h"
#include "BrAIStateSchuldAttack1.h"
#include "BrAIStateSchuldRun.h"
#include "BrCharacterStateEnemyGrabbed.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateSchuldReload.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSchuldDesc.h"
#include "BrSteeringBehaviorEvade.h"
#include "BrView.h"
#include "BrWayPoint.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <limits>

namespace
{
std::vector<BrEnemyHitRow> const& SchuldRows()
{
    static const std::vector<BrEnemyHitRow> rows = BrEnemyHitReception::BossRows();
    return rows;
}

bool IsWayPoint(NoxGameAsset const* object)
{
    return dynamic_cast<BrWayPoint const*>(object) != nullptr;
}
} // namespace

BrSchuld::BrSchuld() : m_Ammo(FULL_AMMO), m_HitCount(0) {}

BrSchuld::~BrSchuld()
{
    // The set lets go of the behaviours before they are deleted.
    if (m_pEvade)
        RemoveSteering(m_pEvade.get());
    if (m_pArrive)
        RemoveSteering(m_pArrive.get());
}

// The cast picks the overload below; without it this one would call itself.
void BrSchuld::Create(BrSchuldDesc* desc)
{
    Create(static_cast<BrEnemyDesc*>(desc));
}

void BrSchuld::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    SetMaxAIMode(MAX_AI_MODE);
    // Made only once, so a second Create keeps the behaviours that may already be in the steering
    // set.
    if (!m_pEvade)
    {
        auto evade = std::make_unique<BrSteeringBehaviorEvade>();
        // Players who join later are evaded as well.
        evade->SetPursuedByPlayers(true);
        m_pEvade = std::move(evade);
    }
    if (!m_pArrive)
        m_pArrive = std::make_unique<NoxSteeringBehaviorArrive>();
    BrWorld& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        m_pEvade->AddPursurer(world.PlayerAt(i));
    RequestAIState(new BrAIStateIdle(this));
    SetVanishOnDeath(false);
    SetFlyOnFall(false);
    m_Ammo = FULL_AMMO;
    m_HitCount = 0;
}

NoxSteeringBehaviorEvade* BrSchuld::GetEvadeBehavior() const
{
    return m_pEvade.get();
}

BrAIState* BrSchuld::CreateDecideState()
{
    if (GetAIMode() == 0)
        return new BrAIStateSchuldRun(this);
    return new BrAIStateSchuldAttack1(this);
}

void BrSchuld::Update(float dt)
{
    BrEnemy::Update(dt);
    // Counted in HandleMessage; the count starts again with each spell.
    if (m_HitCount >= HITS_PER_SPELL)
    {
        SetInvincible(HIT_SPELL_INVINCIBILITY, false);
        m_HitCount = 0;
    }
}

void BrSchuld::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    if (!GetEnabled() || dynamic_cast<BrPlayer*>(message->GetSender()) == nullptr)
        return;
    NoxUnicode const& name = message->GetMessage();
    if (name == BrNames::MSG_GRAB_COMBO_FINISH)
    {
        // The end of a grab combo frees him only if he is still held; in another state the message
        // changes nothing.
        if (dynamic_cast<BrCharacterStateEnemyGrabbed*>(GetStateMachine()->GetCurrentState()) != nullptr)
            RequestCharacterState(new BrCharacterStateIdle(this));
        return;
    }
    // A fallen prop does not hurt him.
    if (name == BrNames::MSG_HIT_OBSTACLE_FALL)
        return;
    // Only hits that HandleHit accepts count toward the spell.
    if (BrEnemyRoster::HandleHit(this, message, SchuldRows()))
        ++m_HitCount;
}

// Whole-number division sets the bounds: of 100 hit points, 51 and up give pattern 0, 34 to 50
// give 1, and 33 or less give 2.
int BrSchuld::GetAttackPattern() const
{
    const int hitPoints = GetCurrentHitPoints();
    const int initial = GetInitialHitPoints();
    if (hitPoints > initial / 2)
        return 0;
    if (hitPoints > initial / 3)
        return 1;
    return 2;
}

// Pattern 0 wants 1 shot, or 2 once fewer than 3 rounds are left; pattern 1 wants 2, or 1 when
// low; the last wants 3. The result is capped by the rounds left, so 1 round in pattern 0 gives 1
// and an empty gun gives 0.
int BrSchuld::ComputeFireCount() const
{
    int wanted = 3;
    switch (GetAttackPattern())
    {
    case 0:
        wanted = m_Ammo < 3 ? 2 : 1;
        break;
    case 1:
        wanted = m_Ammo >= 3 ? 2 : 1;
        break;
    default:
        break;
    }
    return std::min(m_Ammo, wanted);
}

// False means either that rounds are left or that the reload was refused, so callers must time
// their next try themselves. The gun is filled only after the state change is accepted.
bool BrSchuld::ReloadIfEmpty()
{
    if (m_Ammo >= 1 || !RequestCharacterState(new BrCharacterStateSchuldReload(this)))
        return false;
    m_Ammo = FULL_AMMO;
    SetInvincible(RELOAD_INVINCIBILITY, false);
    return true;
}

float BrSchuld::DrawShotDelay()
{
    // A remainder of 0 gives 1.0, 37 gives 1.37 and 99 gives 1.99.
    return static_cast<float>(NoxRandom::Next() % 100) / 100.0f + 1.0f;
}

bool BrSchuld::MayOpenFire() const
{
    return BrView::IsWithin(this);
}

BrReach BrSchuld::ShotReach(float range)
{
    BrReach reach(range);
    // Whoever stands there, as for the blows on a line.
    reach.warning = true;
    reach.side = BrReach::Side::Any;
    reach.props = false;
    // No limit on the band; BrCharacterStateSchuldAttack1 sets its own afterwards.
    reach.bandGap = std::numeric_limits<float>::infinity();
    return reach;
}

void BrSchuld::FaceCentre()
{
    // Exactly at 0 he faces right.
    SetDirection(NoxVector3D(GetPosition().GetX() <= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f));
}

// The nearest way point that is not to his left, or null if there is none. From x 0 with points at
// -1, 3 and 5 on his line, 3 is found; with 3 as the exception, 5.
BrWayPoint* BrSchuld::FindWayPoint(BrWayPoint const* except) const
{
    // The world keeps its way points listed, so a crowd of gunmen does not walk every object each frame.
    std::vector<NoxGameAsset*> const& points = GetWorld().Selected(IsWayPoint);
    const NoxVector3D position = GetPosition();
    BrWayPoint* best = nullptr;
    float bestDistance = 0.0f;
    for (NoxGameAsset* object : points)
    {
        auto* point = static_cast<BrWayPoint*>(object);
        if (point == except || point->GetPosition().GetX() < position.GetX())
            continue;
        const float distance = (point->GetPosition() - position).LengthSquared();
        // Squared distances order the same way as real ones; on a tie the point listed first
        // stays.
        if (best == nullptr || distance < bestDistance)
        {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}
