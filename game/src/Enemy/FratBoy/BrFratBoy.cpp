/*
 * Sets up the FratBoy as an enemy with four steering behaviours of his own, and answers the
 * questions his states ask: whether he may grab, how far he reaches, and on which side of a hero
 * he stands. Create starts him in the idle AI state, and CreateDecideState supplies the state that
 * chooses what he does next. The grabbed player is kept as a handle which the grab state sets and
 * clears. The widest reach is shared by all FratBoys and is refreshed from Create and Update.
 */
#include "BrFratBoy.h"

#include "BrAIStateFratBoyDecide.h"
#include "BrAIStateIdle.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrFratBoyDesc.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorEvade.h"
#include "BrSteeringBehaviorInterpose.h"
#include "BrSteeringBehaviorPursuitBack.h"
#include "BrSteeringBehaviorPursuitFront.h"
#include "BrWorld.h"

#include <algorithm>

namespace
{
// Cosine of the cone in front of or behind a hero in which a FratBoy counts as there.
constexpr float SIDE_CONE_COSINE = 0.95f;

// The way the hero faces along x.
NoxVector3D FacingSide(BrCharacter const* hero)
{
    // A direction with x of exactly 0 counts as facing left.
    return NoxVector3D(hero->GetDirection().GetX() > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
}
} // namespace

BrFratBoy::BrFratBoy() { AddKinds(KIND); }

BrFratBoy::~BrFratBoy()
{
    // The set lets go of the behaviours before they are deleted.
    for (NoxSteeringBehavior* behavior : {static_cast<NoxSteeringBehavior*>(m_pPursuitFront.get()),
                                          static_cast<NoxSteeringBehavior*>(m_pPursuitBack.get()),
                                          static_cast<NoxSteeringBehavior*>(m_pInterpose.get()),
                                          static_cast<NoxSteeringBehavior*>(m_pEvade.get())})
        if (behavior != nullptr)
            RemoveSteering(behavior);
}

void BrFratBoy::Create(BrFratBoyDesc* desc)
{
    Create(static_cast<BrEnemyDesc*>(desc));
}

void BrFratBoy::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    SetMaxAIMode(MAX_AI_MODE);
    // The behaviours are made only once, so a repeated Create keeps the ones that may already be
    // in the steering set.
    if (!m_pPursuitFront)
        m_pPursuitFront = std::make_unique<BrSteeringBehaviorPursuitFront>();
    if (!m_pPursuitBack)
        m_pPursuitBack = std::make_unique<BrSteeringBehaviorPursuitBack>();
    if (!m_pInterpose)
        m_pInterpose = std::make_unique<BrSteeringBehaviorInterpose>();
    if (!m_pEvade)
        m_pEvade = std::make_unique<BrSteeringBehaviorEvade>();
    // Every hero in the game is evaded, also one who joins after the FratBoy was made.
    m_pEvade->SetPursuedByPlayers(true);
    RequestAIState(new BrAIStateIdle(this));
    // The timer and the handle are replaced, so nothing from an earlier Create carries over.
    m_NoGrabTimer = NoxTimer();
    m_NoGrabTimer.SetTimeLimit(NO_GRAB_TIME);
    m_GrabbedPlayer = NoxGameAssetHandle();
    SetVanishOnDeath(true);
    NoteReach();
}

void BrFratBoy::NoteReach() const
{
    // The shared value only grows: at 120, hit ranges of 90 and 150 raise it to 150, and a later
    // 100 leaves it there.
    for (int hit = 0; hit < HitCount; ++hit)
        s_WidestReach = std::max(s_WidestReach, GetHitRange(static_cast<eBrHits>(hit)));
}

void BrFratBoy::Update(float dt)
{
    // Repeated on each update so that a hit range which has grown since Create is counted too.
    NoteReach();
    m_NoGrabTimer.Update(dt);
    BrEnemy::Update(dt);
}

void BrFratBoy::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    BrEnemyRoster::HandleHit(this, message, BrEnemyHitReception::FighterRows());
}

BrAIState* BrFratBoy::CreateDecideState()
{
    return new BrAIStateFratBoyDecide(this);
}

bool BrFratBoy::CanGrab(BrPlayer* player) const
{
    // The null test comes first because the last test calls the player.
    return player != nullptr && !m_NoGrabTimer.IsRunning() && player->IsGrabbable();
}

void BrFratBoy::SetGrabbedPlayer(BrPlayer* player)
{
    m_GrabbedPlayer = NoxGameAssetHandle(player);
    // The world is told of a release, where player is null, as well as of a grab.
    GetWorld().NoteHoldChanged();
}

BrPlayer* BrFratBoy::GetGrabbedPlayer() const
{
    return KindCast<BrPlayer>(m_GrabbedPlayer.Get());
}

NoxSteeringBehaviorEvade* BrFratBoy::GetEvadeBehavior() const
{
    return m_pEvade.get();
}

float BrFratBoy::GetReach() const
{
    return GetHitRange(GetCurrentDafaultHit());
}

bool BrFratBoy::IsInFrontOf(BrCharacter const* hero) const
{
    // For a hero facing right, a FratBoy on his right has direction (-1, 0, 0) to him; the dot
    // product is -1, negated 1, which passes 0.95. The cone is about 18 degrees to either side.
    return -BrEnemyRoster::DirectionTo(this, hero).Dot(FacingSide(hero)) > SIDE_CONE_COSINE;
}

bool BrFratBoy::IsBehind(BrCharacter const* hero) const
{
    // The same test without the negation: behind the hero, the way to him and the way he faces
    // agree.
    return BrEnemyRoster::DirectionTo(this, hero).Dot(FacingSide(hero)) > SIDE_CONE_COSINE;
}

bool BrFratBoy::IsLevelWith(BrCharacter* hero) const
{
    return BrEnemyRoster::InLine(this, hero);
}

void BrFratBoy::TurnTowards(NoxGameAsset const* object)
{
    const NoxVector3D direction = BrEnemyRoster::DirectionTo(this, object);
    // On the very same spot there is no direction to turn to, so the old one stays.
    if (direction.LengthSquared() > 0.0f)
        SetDirection(direction);
}
