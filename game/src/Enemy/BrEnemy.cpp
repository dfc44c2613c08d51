/*
 * Gives a character the mind of an enemy: it picks a hero to go after, runs an AI state machine
 * beside the character's own, and handles being grabbed, knocked out and revived. Each update
 * moves the body first, then reviews the target, then runs the AI state, which so sees the target
 * just chosen. Front and back targets are separate from the predated one, and a front target is
 * also recorded in the hero's own list, so the two must change together. An enemy can also hold
 * back others, by ID, until he is knocked out.
 */
#include "BrEnemy.h"

#include "BrAIStateIdle.h"
#include "BrAIStateRunAway.h"
#include "BrCharacterStateEnemyGrabbed.h"
#include "BrCharacterStateInPain.h"
#include "BrCollisionZone.h"
#include "BrEnemyDesc.h"
#include "BrEnemyRoster.h"
#include "BrHud.h"
#include "BrHudBoss.h"
#include "BrHudPlayer.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorObstacleAvoidance.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrSteeringBehaviorRunAway.h"
#include "BrSteeringSeparation.h"
#include "BrView.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxGameAssetState.h"
#include "NoxMessage.h"
#include "NoxRandom.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr int AI_SWITCH_PRIORITY = 10; // AI on or off, knock-out, revival
constexpr int GRAB_PRIORITY = 5;       // AI idle and held state when grabbed

// The box random destinations are drawn in, world units: x from the first value, y from the second.
constexpr int RANDOM_SPAN_X = 1000;
constexpr float RANDOM_MIN_X = -500.0f;
constexpr int RANDOM_SPAN_Y = 250;
constexpr float RANDOM_MIN_Y = -200.0f;
constexpr int RANDOM_DRAWS = 64; // a point far enough is nearly always among the first few

// Tells whether a request will win over the one already waiting: a pending priority of 5 beats a
// new 5, and only a 6 or more replaces it. The current state plays no part. Ask before
// ChangeState, which may alter the pending state.
template <class T> bool Takes(NoxTStateMachine<T> const* machine, NoxTState<T> const* state)
{
    NoxTState<T> const* pending = machine->GetPendingState();
    return pending == nullptr || pending->GetPriority() < state->GetPriority();
}
} // namespace

BrEnemy::BrEnemy()
    : m_bTargetAcquisitionEnabled(true), m_fTargetAcquisitionFrequency(3.0f), m_fTargetAcquisitionTimer(0.0f),
      m_bIsAIActive(true), m_pAIStateMachine(std::make_unique<NoxTStateMachine<BrEnemy>>(this)), m_iAIMode(0),
      m_iMaxAIMode(0), m_KOSent(false)
{
    AddKinds(KIND);
}

BrEnemy::~BrEnemy()
{
    // Done while the object is still whole, because the others are handed this enemy and read his
    // ID to forget him.
    RemoveAllLinks();
    // Nobody's front-attack list keeps a deleted enemy.
    if (BrPlayer* front = GetFrontTarget())
        front->RemoveFrontAttackEnemy(this);
    // The AI states go before the behaviours they may hold in the set.
    m_pAIStateMachine.reset();
}

void BrEnemy::Create(BrEnemyDesc* desc)
{
    BrCharacter::Create(desc);
    // Made only if absent, so a second Create keeps the same behaviour objects and pointers to
    // them remain good.
    if (!m_pRunAwayBehavior)
        m_pRunAwayBehavior = std::make_unique<BrSteeringBehaviorRunAway>();
    if (!m_pObstacleAvoidBehavior)
        m_pObstacleAvoidBehavior = std::make_unique<BrSteeringBehaviorObstacleAvoidance>();
    m_iAIMode = desc->m_iAIMode;
    m_iMaxAIMode = 0;
    SetCurrentStamina(0);
    SetCanFreeFall(false);
}

void BrEnemy::Update(float dt)
{
    BrCharacter::Update(dt);
    if (m_bTargetAcquisitionEnabled)
        UpdateTargetAcquisition(dt);
    m_pAIStateMachine->Update(dt);
}

NoxVector3D BrEnemy::ComputeSteeringForce()
{
    return BrCharacter::ComputeSteeringForce() + BrSteeringSeparation::Compute(*this);
}

// Only hints to the cache; no game state changes. Depth 1 reads the state machine to find its
// current state, so it pays off once the depth 0 fetch of that machine has had time to arrive.
void BrEnemy::PrefetchUpdateData(unsigned int depth) const
{
    BrCharacter::PrefetchUpdateData(depth);
    if (depth == 0)
    {
        PrefetchBytes(sizeof(BrCharacter), sizeof(BrEnemy));
        __builtin_prefetch(m_pAIStateMachine.get());
    }
    else if (depth == 1)
    {
        __builtin_prefetch(m_pAIStateMachine->GetCurrentState());
    }
}

// The timer runs only while there is a target; without one, or with a defeated one, a search is
// made on each call. With a period of 3 and dt of 0.5, a living target is reconsidered on every
// sixth update.
void BrEnemy::UpdateTargetAcquisition(float dt)
{
    bool expired = false;
    if (GetTargetPredated() != nullptr)
    {
        if (m_fTargetAcquisitionTimer > dt)
            m_fTargetAcquisitionTimer -= dt;
        else
        {
            expired = true;
            m_fTargetAcquisitionTimer = m_fTargetAcquisitionFrequency;
        }
    }
    // Kept before the search so that the change can be seen afterwards.
    BrCharacter* old = GetTargetPredated();
    if (old == nullptr || old->GetCurrentHitPoints() <= 0 || expired)
        AquireNewTarget();
    MonitorTargetChange(old);
}

// Going straight from one hero to another calls OnPickedTarget alone; OnLostTarget is called only
// when no target is left.
void BrEnemy::MonitorTargetChange(BrCharacter* old)
{
    BrCharacter* now = GetTargetPredated();
    if (now == old)
        return;
    if (now != nullptr)
        OnPickedTarget(now);
    else
        OnLostTarget(old);
}

// The same review on demand, without touching the timer; force searches again even if the present
// target is still standing.
void BrEnemy::MonitorTargets(bool force)
{
    BrCharacter* old = GetTargetPredated();
    if (force || old == nullptr || old->GetCurrentHitPoints() <= 0)
        AquireNewTarget();
    MonitorTargetChange(old);
}

// Picks the nearest valid player. On equal distances the earlier player stays, and one on the very
// same spot ends the search.
void BrEnemy::AquireNewTarget()
{
    BrWorld& world = GetWorld();
    const NoxVector3D position = GetPosition();
    BrPlayer* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* candidate = world.PlayerAt(i);
        if (candidate == nullptr || !ValidTarget(candidate))
            continue;
        const NoxVector3D d = candidate->GetPosition() - position;
        if (d.GetX() == 0.0f && d.GetY() == 0.0f)
        {
            best = candidate;
            break;
        }
        if (d.LengthSquared() < bestDistance)
        {
            best = candidate;
            bestDistance = d.LengthSquared();
        }
    }
    // If nobody qualifies, the old target is left in place rather than cleared.
    if (best != nullptr)
        SetTargetPredated(best);
}

bool BrEnemy::ValidTarget(BrCharacter* character) const
{
    return character != nullptr && character->GetCurrentHitPoints() > 0;
}

// The value is a period, not a rate. Negative and NaN periods become 0, which makes a new search
// due on each update once the running timer is out.
void BrEnemy::SetTargetAquisitionFrequency(float period)
{
    m_fTargetAcquisitionFrequency = (std::isnan(period) || period < 0.0f) ? 0.0f : period;
}

void BrEnemy::OnPickedTarget(BrCharacter*) {}

void BrEnemy::OnLostTarget(BrCharacter* target)
{
    if (target == nullptr)
        return;
    if (target == GetFrontTarget())
    {
        // Leave the hero's list before the handle is cleared, since GetFrontTarget reads that
        // handle.
        GetFrontTarget()->RemoveFrontAttackEnemy(this);
        m_FrontTarget = NoxGameAssetHandle();
    }
    if (target == GetBackTarget())
        m_BackTarget = NoxGameAssetHandle();
}

BrPlayer* BrEnemy::ComputeClosestPlayer() const
{
    BrWorld& world = GetWorld();
    if (world.CountPlayers() == 0)
        return nullptr;
    const NoxVector3D position = GetPosition();
    BrPlayer* closest = world.PlayerAt(0);
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player == nullptr || player->GetCurrentHitPoints() <= 0)
            continue;
        if (closest == nullptr || (closest->GetPosition() - position).LengthSquared() >
                                      (player->GetPosition() - position).LengthSquared())
            closest = player;
    }
    return closest;
}

// The view bound is handed over once, as a pursuit is added; it is not renewed here if the enemy's
// width changes later.
void BrEnemy::AddSteering(NoxSteeringBehavior* behavior)
{
    if (behavior == nullptr)
        return;
    // Closing in on a hero, he keeps to the view: beside a hero at its edge he comes in from the inner side,
    // where he can strike and be seen.
    if (auto* pursuit = dynamic_cast<BrSteeringBehaviorPursuitOffset*>(behavior))
        pursuit->SetBoundX(BrView::BoundX(this));
    GetSteeringBehaviors()->AddSteeringBehavior(behavior);
}

void BrEnemy::RemoveSteering(NoxSteeringBehavior* behavior)
{
    if (behavior != nullptr)
        GetSteeringBehaviors()->RemoveSteeringBehavior(behavior);
}

// The result says whether the state beats what was pending; false also covers null. Callers that
// do not care, such as the boss's Strike, ignore it.
bool BrEnemy::RequestAIState(BrAIState* state)
{
    if (state == nullptr)
        return false;
    const bool taken = Takes<BrEnemy>(m_pAIStateMachine.get(), state);
    m_pAIStateMachine->ChangeState(state);
    return taken;
}

bool BrEnemy::RequestCharacterState(NoxGameAssetState* state)
{
    if (state == nullptr)
        return false;
    // Judged first, for the same reason as in RequestAIState: ChangeState may put the new state in
    // the pending place.
    const bool taken = Takes<NoxGameAsset>(GetStateMachine(), state);
    GetStateMachine()->ChangeState(state);
    return taken;
}

// Draws points until one lies farther than minDistance, measured after the pull into the walkable
// band. The candidate starts at the enemy's own position, so a minimum of 0 or more forces at
// least one draw. If 64 draws fail, the last point is returned although it is too near.
NoxVector3D BrEnemy::ComputeRandomDestination(float minDistance) const
{
    const NoxVector3D position = GetPosition();
    NoxVector3D candidate = position;
    for (int draw = 0; draw < RANDOM_DRAWS && (candidate - position).Length() <= minDistance; ++draw)
    {
        // A remainder of 0 to 249 gives y from -200 to 49; in the same way x runs from -500 to
        // 499.
        const float y = static_cast<float>(NoxRandom::Next() % RANDOM_SPAN_Y) + RANDOM_MIN_Y;
        const float x = static_cast<float>(NoxRandom::Next() % RANDOM_SPAN_X) + RANDOM_MIN_X;
        candidate = KeepInWalkableBand(NoxVector3D(x, y, 0.0f));
    }
    return candidate;
}

// Sets one of the two targets and clears the other. The old hero's list is left first, so this
// enemy does not stay listed with a hero he no longer faces. A null player clears both.
void BrEnemy::SetAITarget(BrPlayer* player, bool front)
{
    if (BrPlayer* previous = GetFrontTarget())
        previous->RemoveFrontAttackEnemy(this);
    m_FrontTarget = NoxGameAssetHandle();
    m_BackTarget = NoxGameAssetHandle();
    if (front)
    {
        m_FrontTarget = NoxGameAssetHandle(player);
        if (player != nullptr)
            player->AddFrontAttackEnemy(this);
    }
    else
        m_BackTarget = NoxGameAssetHandle(player);
}

BrPlayer* BrEnemy::GetFrontTarget() const
{
    return m_FrontTarget.GetAs<BrPlayer>();
}

BrPlayer* BrEnemy::GetBackTarget() const
{
    return m_BackTarget.GetAs<BrPlayer>();
}

void BrEnemy::SetIsAIActive(bool active)
{
    m_bIsAIActive = active;
    // Switching either way goes through idle, at a priority above a grab's, so that a pending grab
    // request does not keep it out.
    m_pAIStateMachine->ChangeState(new BrAIStateIdle(this, AI_SWITCH_PRIORITY));
}

void BrEnemy::SetGrabber(BrPlayer* player)
{
    m_Grabber = NoxGameAssetHandle(player);
}

BrPlayer* BrEnemy::GetGrabber() const
{
    return m_Grabber.GetAs<BrPlayer>();
}

// A hold that is requested but not yet entered counts as well, which covers the time between the
// grab message and the state change.
bool BrEnemy::IsHeld() const
{
    return dynamic_cast<BrCharacterStateEnemyGrabbed*>(GetStateMachine()->GetCurrentState()) != nullptr ||
           dynamic_cast<BrCharacterStateEnemyGrabbed*>(GetStateMachine()->GetPendingState()) != nullptr;
}

bool BrEnemy::TakesAGrab() const
{
    // His state is one any grab takes, or one his kind lets a grab take (Junior's panic).
    if (!IsGrabbableState(GetStateMachine()->GetCurrentState()) && !IsGrabbable())
        return false;
    // A change already waiting matters too: a pending state that cannot be grabbed refuses the
    // hero even if the current one would allow him.
    NoxTState<NoxGameAsset> const* pending = GetStateMachine()->GetPendingState();
    return pending == nullptr || IsGrabbableState(pending);
}

void BrEnemy::WarnOfBlow(BrCharacter const*) {}

// The base enemy has nothing to decide. RequestAIState takes null as no request, so the result can
// be passed on directly.
BrAIState* BrEnemy::CreateDecideState()
{
    return nullptr;
}

void BrEnemy::RunAway()
{
    m_pAIStateMachine->ChangeState(new BrAIStateRunAway(this));
}

// The character and the current AI state see the message first; the grab and release are settled
// after them.
void BrEnemy::HandleMessage(NoxMessage* message)
{
    BrCharacter::HandleMessage(message);
    if (auto* state = dynamic_cast<BrAIState*>(m_pAIStateMachine->GetCurrentState()))
        state->HandleMessage(message);
    NoxUnicode const& name = message->GetMessage();
    if (name == BrNames::MSG_GRABBED)
    {
        // The hero looked before this enemy's latest update. Knocked down since, or taken by another hero, he
        // is not held (held, he dropped from his flight in a frame); the answer ends the hero's grab.
        if (!TakesAGrab())
        {
            GetWorld().Send(this, message->GetSender(), BrNames::MSG_ESCAPED);
            return;
        }
        // Set before the held state is requested, because that state's Enter turns the enemy by
        // where the grabber stands.
        SetGrabber(dynamic_cast<BrPlayer*>(message->GetSender()));
        m_pAIStateMachine->ChangeState(new BrAIStateIdle(this, GRAB_PRIORITY));
        GetStateMachine()->ChangeState(new BrCharacterStateEnemyGrabbed(this, GRAB_PRIORITY));
    }
    // Another hero's grab, refused above, ends with a "Free" too: only the holder's lets him go.
    else if (name == BrNames::MSG_FREE && IsHeld() && message->GetSender() == GetGrabber())
        GetStateMachine()->ChangeState(new BrCharacterStateInPain(this, 0));
    if (IsHitMessage(name))
        ShowLifeOnHud(message->GetSender());
}

// The hitter's panel shows this enemy's life bar (panel 0 for a hitter that is no player), and the boss
// bar decides whether this is a boss; before the damage is taken off.
void BrEnemy::ShowLifeOnHud(NoxGameAsset* sender)
{
    BrHud* hud = GetWorld().Notices();
    if (hud == nullptr || hud->GetHudBoss() == nullptr)
        return;
    auto* player = dynamic_cast<BrPlayer*>(sender);
    unsigned int const index = player != nullptr ? player->GetPlayerIndex() : 0;
    // The panel is skipped for an enemy that is not drawn or a player index without a panel; the
    // boss bar is told in both cases.
    if (GetRender() && index < BrHud::PANEL_COUNT)
        hud->GetHudPlayer(index)->ShowEnemyLife(this);
    hud->GetHudBoss()->ShowEnemyLife(this);
}

// Besides the character's own knock-out, this brings in the enemies held back for it, gives up
// both targets and switches the AI off.
void BrEnemy::KO()
{
    BrCharacter::KO();
    for (unsigned int i = 0; i < m_SpawnOnKO.GetSize(); ++i)
        if (BrEnemy* held = FindEnemy(m_SpawnOnKO[i]))
        {
            held->SetRender(true, true);
            held->SetEnabled(true, true);
        }
    // A null front target clears both handles and takes this enemy off the hero's front-attack
    // list.
    SetAITarget(nullptr, true);
    m_bIsAIActive = false;
    m_pAIStateMachine->ChangeState(new BrAIStateIdle(this, AI_SWITCH_PRIORITY));
}

void BrEnemy::Resurrect()
{
    BrCharacter::Resurrect();
    // Without this reset, HasSentKO would still hold back the notice at his next knock-out.
    m_KOSent = false;
    m_bIsAIActive = true;
    m_pAIStateMachine->ChangeState(new BrAIStateIdle(this, AI_SWITCH_PRIORITY));
}

void BrEnemy::KilledBySpecialHit() const
{
    GetWorld().CountAchievement(ACHIEVEMENT_SPECIAL_HIT);
}

void BrEnemy::KilledByWeapon(BrPlayer* player) const
{
    // A weapon ID of 0 counts as no weapon, and a null player is what a failed cast in the caller
    // gives.
    if (player == nullptr || player->GetWeaponID() == 0)
        return;
    GetWorld().CountAchievement(ACHIEVEMENT_WEAPON_ATTACK);
}

// Null when there is no manager, no asset with this ID, or the asset is not an enemy, so callers
// must check.
BrEnemy* BrEnemy::FindEnemy(int id) const
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    return manager != nullptr ? dynamic_cast<BrEnemy*>(manager->GetGameAssetByID(id)) : nullptr;
}

// Lists an ID at most once, then hides and disables the enemy. If he cannot be found yet, the ID
// still stays on the list and KO looks him up again.
void BrEnemy::AddSpawnOnKO(int id)
{
    if (!IsSpawnOnKO(id))
        m_SpawnOnKO.Add(id);
    if (BrEnemy* held = FindEnemy(id))
    {
        held->SetIsVisibleInGame(false);
        held->SetIsEnabledInGame(false);
    }
}

// Only shortens the list; an enemy hidden by AddSpawnOnKO stays hidden.
void BrEnemy::RemoveSpawnOnKO(int id)
{
    unsigned int index = 0;
    if (m_SpawnOnKO.Find(id, index))
        m_SpawnOnKO.RemoveIndex(index);
}

bool BrEnemy::IsSpawnOnKO(int id) const
{
    unsigned int index = 0;
    return m_SpawnOnKO.Find(id, index);
}

// Reached from RemoveAllLinks of an enemy being destroyed, so that a stale ID is not looked up at
// the next knock-out.
void BrEnemy::ForgetGameAsset(BrGameAsset* object)
{
    BrCharacter::ForgetGameAsset(object);
    if (object != nullptr)
        RemoveSpawnOnKO(object->GetID());
}

// Cuts the ties in both directions: enemies still waiting on this one are shown again unless
// already triggered, and the other assets are told to forget him.
void BrEnemy::RemoveAllLinks()
{
    while (m_SpawnOnKO.GetSize() > 0)
    {
        // Taking the last entry each time empties the list without shifting those that remain.
        const int id = m_SpawnOnKO.RemoveIndex(m_SpawnOnKO.GetSize() - 1);
        BrEnemy* held = FindEnemy(id);
        if (held != nullptr && !held->IsTriggered())
        {
            held->SetIsVisibleInGame(true);
            held->SetIsEnabledInGame(true);
        }
    }
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    for (unsigned int i = 0; i < manager->GetGameAssetCount(); ++i)
    {
        auto* holder = dynamic_cast<BrGameAsset*>(manager->GetGameAsset(i));
        if (holder != nullptr && holder != this)
            holder->ForgetGameAsset(this);
    }
}

// Moves a point so that the enemy's collision polygon, not his position, lies within the band; x
// is never changed. Without a band, a zone or polygon points, the point comes back as it was.
NoxVector3D BrEnemy::KeepInWalkableBand(NoxVector3D point) const
{
    float minY = 0.0f;
    float maxY = 0.0f;
    BrCollisionZone* zone = GetPerspectiveCollisionZone();
    if (!GetWorld().GetWalkableBand(minY, maxY) || zone == nullptr || zone->GetPointCount() == 0)
        return point;
    // The polygon lies at a fixed depth from the position.
    const float groundY = point.GetY() + (zone->GetCentroid().GetY() - GetPosition().GetY());
    // With the centroid 30 below the position, a point at y 10 has its ground at -20. If the band
    // starts at -10, the point is raised by 10 to y 20, which puts the ground on the limit.
    if (groundY < minY)
        point.SetY(point.GetY() + (minY - groundY));
    else if (groundY > maxY)
        point.SetY(point.GetY() - (groundY - maxY));
    return point;
}
