/*
 * Builds the boss Davaze and holds what his states share: steering behaviours, last move, hit
 * count, wound flag and the hazards he has made. The AI states time the attacks and call
 * SpawnBlackHole or SpawnBurningMoney, which create a hazard, start it and remember it. Hits
 * arrive through HandleMessage; HurtRule staggers him until enough have been counted, then Wound
 * requests the wound state, which resets the count and sets the flag. KO ends the remembered
 * hazards.
 */
#include "BrDavaze.h"

#include "BrAIStateDavazeDecide.h"
#include "BrAIStateIdle.h"
#include "BrBossHitReception.h"
#include "BrBurningMoney.h"
#include "BrBurningMoneyDesc.h"
#include "BrCharacterStateDavazeBlessure.h"
#include "BrCollisionZone.h"
#include "BrDavazeDesc.h"
#include "BrDavazeNames.h"
#include "BrEnemyRoster.h"
#include "BrFinancialBlackHole.h"
#include "BrFinancialBlackHoleDesc.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorEvade.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// A hazard's descriptor: the level object's defaults, scrolling with the world.
template <class TDesc> TDesc HazardDesc(char const* type, char const* startAnimation, NoxVector3D position)
{
    TDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = type;
    desc.m_StartAnimation = startAnimation;
    desc.m_Position = position;
    desc.m_HScrollingSpeedCoef = 1.0f;
    desc.m_VScrollingSpeedCoef = 1.0f;
    return desc;
}

// Distance from the point to the nearest burning money of the world; infinite without one.
float NearestMoney(BrWorld& world, NoxVector3D const& point)
{
    // Starting from infinity makes a world without burning money count as clear for whatever
    // spacing the caller asks.
    float nearest = std::numeric_limits<float>::infinity();
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
        if (auto* money = dynamic_cast<BrBurningMoney*>(world.ObjectAt(i)))
            nearest = std::min(nearest, (money->GetPosition() - point).Length());
    return nearest;
}
} // namespace

BrDavaze::BrDavaze() : m_LastMove(MOVE_NONE), m_HitCount(0), m_Blessure(false) {}

BrDavaze::~BrDavaze()
{
    // The steering set outlives the behaviours: it lets go of them first.
    if (m_pArrive)
        RemoveSteering(m_pArrive.get());
    if (m_pPursuit)
        RemoveSteering(m_pPursuit.get());
    if (m_pEvade)
        RemoveSteering(m_pEvade.get());
}

void BrDavaze::Create(BrDavazeDesc* desc)
{
    Create(static_cast<BrEnemyDesc*>(desc));
}

void BrDavaze::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    // Behaviours are made once and kept if Create runs again, so pointers to them held by the
    // steering set stay valid. Their settings are applied anew each time.
    if (!m_pArrive)
        m_pArrive = std::make_unique<NoxSteeringBehaviorArrive>();
    if (!m_pPursuit)
        m_pPursuit = std::make_unique<BrSteeringBehaviorPursuitOffset>();
    m_pPursuit->SetOffset(PURSUIT_OFFSET);
    if (!m_pEvade)
        m_pEvade = std::make_unique<BrSteeringBehaviorEvade>();
    m_pEvade->SetFriendlyDistance(EVADE_DISTANCE);
    // A hero who joins later is fled like those here now.
    m_pEvade->SetPursuedByPlayers(true);
    BrEnemyRoster::AddPlayersAsPursuers(this, m_pEvade.get());
    RequestAIState(new BrAIStateIdle(this));
    SetVanishOnDeath(false);
    SetFlyOnFall(false);
    // Whatever an earlier fight left behind is wiped here, so the first decision has no previous
    // move to avoid.
    m_LastMove = MOVE_NONE;
    m_Blessure = false;
    m_HitCount = 0;
}

BrAIState* BrDavaze::CreateDecideState()
{
    return new BrAIStateDavazeDecide(this);
}

void BrDavaze::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    BrBossHitReception::Handle(this, *this, message, BrBossHitReception::Rows());
}

// A hazard that ran out earlier is skipped, as its handle no longer resolves.
void BrDavaze::KO()
{
    BrEnemy::KO();
    // Every hazard he made ends with him, not only the first.
    for (NoxGameAssetHandle const& handle : m_Hazards)
        if (auto* hazard = handle.GetAs<BrDrainingHazard>())
            hazard->Terminate();
    m_Hazards.clear();
}

void BrDavaze::Remember(NoxGameAsset* hazard)
{
    // Dropping dead handles before adding a new one keeps the list from growing through a long
    // fight.
    m_Hazards.erase(std::remove_if(m_Hazards.begin(), m_Hazards.end(),
                                   [](NoxGameAssetHandle const& h) { return h.Get() == nullptr; }),
                    m_Hazards.end());
    m_Hazards.emplace_back(hazard);
}

void BrDavaze::SpawnBlackHole()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    auto desc = HazardDesc<BrFinancialBlackHoleDesc>(BrNames::Davaze::BLACK_HOLE_TYPE,
                                                     BrNames::Davaze::ANIM_VORTEX_START, NoxVector3D());
    auto* hole = manager->CreateGameAsset<BrFinancialBlackHole, BrFinancialBlackHoleDesc>(&desc);
    GetWorld().AddObject(hole);
    hole->Spawn(BLACK_HOLE_LIFE, BLACK_HOLE_RADIUS, BLACK_HOLE_PULL, static_cast<float>(GetHitPower(Hit2)));
    Remember(hole);
}

void BrDavaze::SpawnBurningMoney()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    NoxVector3D target;
    // Without a hero there is no target, and the patch is skipped; target is filled in only when
    // the call returns true.
    if (manager == nullptr || !ComputeBurningMoneyTarget(target))
        return;
    auto desc = HazardDesc<BrBurningMoneyDesc>(BrNames::Davaze::BURNING_MONEY_TYPE,
                                               BrNames::Davaze::ANIM_MONEY_START, target);
    auto* money = manager->CreateGameAsset<BrBurningMoney, BrBurningMoneyDesc>(&desc);
    // The centre of its ground polygon lies on the target.
    if (BrCollisionZone* zone = money->GetPerspectiveCollisionZone())
    {
        const NoxVector2D centre = zone->GetCentroid();
        const NoxVector3D position = money->GetPosition();
        // Shifts the asset by the gap between its polygon's centre and its position. With the
        // asset at y = 0 and the centre at y = -50, a target of y = 0 puts the asset at y = 50,
        // and the centre lands on 0.
        money->SetPosition(
            target - NoxVector3D(centre.GetX() - position.GetX(), centre.GetY() - position.GetY(), 0.0f));
        // The polygon has to follow the move, or contact would be tested at the old place.
        money->RefreshPerspectiveCollisionZone();
    }
    GetWorld().AddObject(money);
    money->Spawn(MONEY_LIFE, static_cast<float>(GetHitPower(Hit3)));
    Remember(money);
}

bool BrDavaze::ComputeBurningMoneyTarget(NoxVector3D& target) const
{
    return ComputeBurningMoneyTarget(target, [] { return NoxRandom::Next(); });
}

// Starts from the nearest hero's place on the ground, moves it ahead of him if he is walking, and
// leaves it there unless another patch is too close, in which case random points around it are
// tried. The draws come from the caller, so the same numbers give the same spot.
bool BrDavaze::ComputeBurningMoneyTarget(NoxVector3D& target, std::function<int()> const& draw) const
{
    BrPlayer* player = ComputeClosestPlayer();
    if (player == nullptr)
        return false;
    NoxVector3D base = player->GetPosition();
    // Used as it stands when the hero has no ground polygon, or one without points; otherwise the
    // polygon's centre replaces it.
    base.SetZ(0.0f);
    if (BrCollisionZone* zone = player->GetPerspectiveCollisionZone();
        zone != nullptr && zone->GetPointCount() > 0)
        base = NoxVector3D(zone->GetCentroid().GetX(), zone->GetCentroid().GetY(), 0.0f);
    const NoxVector3D velocity = player->GetVelocity();
    if (velocity.Length() > player->GetMinSpeed())
    {
        base += velocity.NormalizedVector() * MONEY_LEAD;
        float minY = 0.0f;
        float maxY = 0.0f;
        // Leading the hero may carry the point off the walkable ground, so y is brought back into
        // the band if the world has one.
        if (GetWorld().GetWalkableBand(minY, maxY))
            base.SetY(std::clamp(base.GetY(), minY, maxY));
    }

    // Candidates on the circle about the base point until one lies clear of every patch; the search is
    // bounded, as three patches about a hero who stands still may leave no point of the circle clear.
    BrWorld& world = GetWorld();
    NoxVector3D point = base;
    NoxVector3D best = base;
    float bestClearance = NearestMoney(world, base);
    // With no patch about, the clearance is infinite and the base point is taken without a single
    // draw.
    for (int tries = 0; bestClearance <= MONEY_SPACING && tries < MONEY_PLACEMENT_TRIES; ++tries)
    {
        // Drawn in separate statements to fix their order, which C++ leaves open between the
        // arguments of one call: the first draw gives y, the second x.
        const int a = draw();
        const int b = draw();
        // Each draw maps to a value from -1 to 0.99: b = 350 gives 0.5 and a = 20 gives -0.8,
        // which normalize to about (0.53, -0.85).
        NoxVector3D offset(static_cast<float>(b % 200) / 100.0f - 1.0f,
                           static_cast<float>(a % 200) / 100.0f - 1.0f, 0.0f);
        offset.Normalize();
        point = base + offset * MONEY_SPACING;
        const float clearance = NearestMoney(world, point);
        // The best point so far is kept, so if the tries run out the least crowded one is used and
        // the call still succeeds.
        if (clearance > bestClearance)
        {
            best = point;
            bestClearance = clearance;
        }
    }
    target = best;
    return true;
}

void BrDavaze::ClassReaction()
{
    Wound();
}

bool BrDavaze::InClassReaction() const
{
    return dynamic_cast<BrCharacterStateDavazeBlessure*>(GetStateMachine()->GetCurrentState()) != nullptr;
}

// True means that he is wounded or that the request was accepted; being wounded already does not
// start the reaction over.
bool BrDavaze::Wound()
{
    if (InClassReaction())
        return true;
    return RequestCharacterState(new BrCharacterStateDavazeBlessure(this, WOUND_PRIORITY));
}

void BrDavaze::HurtRule(BrEnemyHitRow const& row)
{
    ++m_HitCount;
    // If WOUND_AFTER_HITS were 3, hits one and two would stagger him and the third would ask for
    // the wound.
    if (m_HitCount < WOUND_AFTER_HITS)
    {
        BrBossHitReception::Stagger(this, row);
        return;
    }
    // When the request is refused the sound is left out and the count stays at or above the limit,
    // so the next hit asks again.
    if (Wound())
        PlayBrSound(NoxUnicode(BrNames::SND_HIT2));
}
