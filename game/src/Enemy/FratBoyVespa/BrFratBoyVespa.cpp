/*
 * Builds and runs the scooter: a charging enemy with attached pieces for exhaust puffs and crash
 * flashes. Create picks the charge direction and starts the idle AI state, which hands over to the
 * attack. HandleMessage matches a message against the crash rows, takes off hit points and
 * requests the crash state, which in turn calls PlayCrashFX, TakeRider, PlaySmoke and
 * PlayExplosion. The exhaust runs from Create until KO turns it off.
 */
#include "BrFratBoyVespa.h"

#include "BrAIStateFratboyVespaAttack.h"
#include "BrAIStateFratboyVespaIdle.h"
#include "BrCharacterStateKO.h"
#include "BrCharacterStateVespaCrash.h"
#include "BrEnemyHitReception.h"
#include "BrFratBoyVespaDesc.h"
#include "BrFratBoyVespaNames.h"
#include "BrFxGenerator.h"
#include "BrGameAssetDesc.h"
#include "BrNames.h"
#include "BrSteeringBehavoirCharge.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxMessage.h"
#include "NoxRandom.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float CRASH_SCALE = 0.8f;

// The attacks that stop the scooter, nothing else does. Its own step reads the rows' attacker, guard (its
// fall is the crash), hit, mark and priority: the power of the hit above the toughness, and a crash.
std::vector<BrHitRow> const& CrashRows()
{
    using namespace BrNames;
    // Fills in what the rows have in common: message, hit and crash priority. Guards and marks are
    // chained on where a row needs them.
    auto crash = [](char const* message, int hit)
    { return BrHitRow::For(message).Hit(hit).Priority(BrFratBoyVespa::CRASH_PRIORITY); };
    // Built on the first call and shared by all scooters afterwards.
    static const std::vector<BrHitRow> rows = {
        crash(MSG_HIT_JUMP, HitJump).Guard(BrHitGuard::NotWhileFalling),
        crash(MSG_HIT_SPECIAL_SOFT, HitSpecialSoft).Mark(BrKOMark::Special),
        crash(MSG_HIT_ZERIDO_SPECIAL_HARD, HitSpecialHard)
            .Guard(BrHitGuard::NotInvincible)
            .Mark(BrKOMark::Special),
        crash(MSG_HIT_DOZI_SPECIAL_HARD, HitSpecialHard)
            .Guard(BrHitGuard::NotInvincible)
            .Mark(BrKOMark::Special),
        crash(MSG_HIT_RAZAD_SPECIAL_HARD, HitSpecialHard).Mark(BrKOMark::Special),
        crash(MSG_HIT_SPECIAL_COLLAB, HitSpecialCollab),
    };
    return rows;
}

// Exhaust puffs behind the scooter: x along the heading, and the lowest y of each puff's jitter.
constexpr float SMOKE_BEHIND[BrFratBoyVespa::SMOKE_PUFFS] = {-120.0f, -150.0f, -185.0f, -250.0f};
constexpr float SMOKE_Y[BrFratBoyVespa::SMOKE_PUFFS] = {-90.0f, -80.0f, -60.0f, -30.0f};
// A puff is shown once the exhaust's second has passed this fraction.
constexpr float SMOKE_FROM[BrFratBoyVespa::SMOKE_PUFFS] = {-1.0f, 0.3f, 0.6f, 0.9f};
// The remainder is added to the puff's lowest y: for the first puff a remainder of 7 gives -90 + 7
// = -83.
constexpr int SMOKE_JITTER = 20; // world units of random height

// Crash flashes beside the scooter, heading left; heading right mirrors x.
const NoxVector3D TOP_CRASH(100.0f, 74.0f, 0.0f);
const NoxVector3D BOTTOM_CRASH(135.0f, -80.0f, 0.0f);
} // namespace

BrFratBoyVespa::BrFratBoyVespa()
    : m_pTopCrash(nullptr), m_pBottomCrash(nullptr), m_Smoke{}, m_ExhaustClock(0.0f), m_ExhaustOn(false),
      m_RiderTaken(false)
{
}

BrFratBoyVespa::~BrFratBoyVespa()
{
    // The steering set must let go of the behaviour before the member that owns it is destroyed.
    if (m_pCharge)
        RemoveSteering(m_pCharge.get());
}

void BrFratBoyVespa::Create(BrFratBoyVespaDesc* desc)
{
    Create(static_cast<BrEnemyDesc*>(desc));
}

void BrFratBoyVespa::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    if (!m_pCharge)
        m_pCharge = std::make_unique<BrSteeringBehavoirCharge>();
    // The scooter charges towards the middle from the side it starts on: x of 400 gives -1, while
    // x of -400 or exactly 0 gives 1.
    m_pCharge->SetChargeDirection(NoxVector3D(GetPosition().GetX() > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f));
    SetCollisionBlock(false);
    m_pTopCrash = CreatePiece(BrNames::FratBoyVespa::TYPE_TOP_CRASH, CRASH_SCALE, "");
    m_pBottomCrash = CreatePiece(BrNames::FratBoyVespa::TYPE_BOTTOM_CRASH, CRASH_SCALE, "");
    for (unsigned int i = 0; i < SMOKE_PUFFS; ++i)
        m_Smoke[i] =
            CreatePiece(BrNames::FratBoyVespa::TYPE_SMOKE[i], 1.0f, BrNames::FratBoyVespa::ANIM_SMOKE[i]);
    m_ExhaustOn = true;
    m_ExhaustClock = 0.0f;
    m_RiderTaken = false;
    RequestAIState(new BrAIStateFratboyVespaIdle(this));
    SetVanishOnDeath(true);
}

// Makes a hidden piece attached to the scooter. Without an asset manager it returns null, so the
// code using the pieces checks each one.
BrGameAsset* BrFratBoyVespa::CreatePiece(char const* type, float scale, char const* animation)
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return nullptr;
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    desc.m_Render = false;
    desc.m_Type = type;
    desc.m_Scale = NoxVector3D(scale, scale, scale);
    desc.m_StartAnimation = animation;
    auto* piece = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
    piece->AttachTo(this);
    return piece;
}

BrAIState* BrFratBoyVespa::CreateDecideState()
{
    return new BrAIStateFratboyVespaAttack(this);
}

void BrFratBoyVespa::Update(float dt)
{
    BrEnemy::Update(dt);
    if (m_ExhaustOn && GetEnabled())
        UpdateExhaust(dt);
}

void BrFratBoyVespa::UpdateExhaust(float dt)
{
    m_ExhaustClock += dt;
    // Only the part after the whole seconds counts. At 2.7 the fraction is 0.7, so the puffs from
    // -1, 0.3 and 0.6 show and the one from 0.9 does not; at 3.0 the cycle starts over with the
    // first puff alone.
    const float fraction = m_ExhaustClock - std::floor(m_ExhaustClock);
    const float heading = GetDirection().GetX();
    NoxRandomSource& jitter = NoxRandom::Cosmetic();
    for (unsigned int i = 0; i < SMOKE_PUFFS; ++i)
    {
        if (m_Smoke[i] == nullptr)
            continue;
        m_Smoke[i]->SetRender(fraction > SMOKE_FROM[i], true);
        const float y = static_cast<float>(jitter.Next() % SMOKE_JITTER) + SMOKE_Y[i];
        // The offsets are negative, so the puffs trail: heading 1 puts the first at -120, heading
        // -1 at 120.
        m_Smoke[i]->SetPosition(NoxVector3D(heading * SMOKE_BEHIND[i], y, 0.0f));
    }
}

void BrFratBoyVespa::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    // The base class has already seen the message; only the crash is skipped while the scooter is
    // disabled or damage is off.
    if (!GetEnabled() || !GetWorld().IsDamageOn())
        return;
    BrHitRow const* row = BrEnemyHitReception::FindRow(CrashRows(), message);
    if (row == nullptr)
        return;
    auto* attacker = BrHitRow::AttackerOf(row->attacker, message->GetSender());
    // Read before the new crash is requested, so it tells whether an earlier one is still running.
    const bool crashing =
        dynamic_cast<BrCharacterStateVespaCrash*>(GetStateMachine()->GetCurrentState()) != nullptr;
    // Only the jump row has the falling guard, so the other attacks can hit a scooter that is
    // already crashing. Invincibility is checked only for the rows that name it.
    if ((HasGuard(row->guard, BrHitGuard::NotWhileFalling) && crashing) ||
        (HasGuard(row->guard, BrHitGuard::NotInvincible) && GetInvincible()))
        return;
    // Toughness above the power takes nothing, and never heals.
    SetCurrentHitPoints(
        GetCurrentHitPoints() -
        std::max(0, attacker->GetHitPower(static_cast<eBrHits>(row->hit)) - GetCurrentToughness()));
    // The crash does not depend on the damage: power 5 against toughness 8 takes max(0, -3) = 0
    // points and still brings the scooter down. Power 30 would take 22.
    RequestCharacterState(new BrCharacterStateVespaCrash(this, row->priority));
    // HasSentKO keeps a further hit on a scooter without hit points from reporting the knock-out
    // twice.
    if (GetCurrentHitPoints() < 1 && !HasSentKO())
    {
        // The special mark is set before the knock-out is sent.
        if (row->mark == BrKOMark::Special)
            KilledBySpecialHit();
        BrEnemyHitReception::SendKO(this, attacker);
    }
    PlayBrSound(NoxUnicode(BrNames::SND_HIT));
    PlayHitImpact(attacker, row->hit);
}

BrCollisionZone* BrFratBoyVespa::GetPerspectiveCollisionZone() const
{
    auto* state = GetStateMachine()->GetCurrentState();
    // A crashing scooter counts as lying, just like one already knocked out.
    const bool lying = dynamic_cast<BrCharacterStateKO*>(state) != nullptr ||
                       dynamic_cast<BrCharacterStateVespaCrash*>(state) != nullptr;
    // Both lying zones must exist, otherwise the ordinary zone is used in either direction.
    // Heading right takes the mirrored one.
    if (lying && GetLyingZone() != nullptr && GetMirroredLyingZone() != nullptr)
        return GetDirection().GetX() > 0.0f ? GetMirroredLyingZone() : GetLyingZone();
    return BrGameAsset::GetPerspectiveCollisionZone();
}

void BrFratBoyVespa::KO()
{
    BrEnemy::KO();
    // Turned off first, since the next UpdateExhaust would show the puffs hidden below again.
    m_ExhaustOn = false;
    for (BrGameAsset* puff : m_Smoke)
        if (puff != nullptr)
            puff->SetRender(false, true);
}

void BrFratBoyVespa::PlayCrashFX(bool show)
{
    const bool right = GetDirection().GetX() > 0.0f;
    // The offsets are given for heading left. Heading right turns the top flash's x from 100 into
    // -100 and leaves y at 74.
    const NoxVector3D mirror(right ? -1.0f : 1.0f, 1.0f, 1.0f);
    for (auto piece : {std::make_pair(m_pTopCrash, TOP_CRASH), std::make_pair(m_pBottomCrash, BOTTOM_CRASH)})
    {
        if (piece.first == nullptr)
            continue;
        // Hiding needs neither position nor animation; both are set afresh at the next showing.
        if (show)
        {
            piece.first->SetPosition(
                NoxVector3D(piece.second.GetX() * mirror.GetX(), piece.second.GetY(), 0.0f));
            piece.first->PlaySpriteAnimation(NoxUnicode(BrNames::FratBoyVespa::ANIM_CRASH), right, false);
        }
        piece.first->SetRender(show, true);
    }
}

void BrFratBoyVespa::PlayExplosion()
{
    // A world without an effects generator shows no explosion. The last argument is half the
    // height, so 80 gives 40.
    if (BrFxGenerator* effects = GetWorld().Effects())
        effects->GenerateFx(NoxUnicode(BrNames::FratBoyVespa::FX_EXPLOSION), GetPosition(),
                            GetHeight() * 0.5f);
}

void BrFratBoyVespa::PlaySmoke()
{
    // One unit is taken off before halving, so the smoke's value is half a unit below the
    // explosion's: a height of 80 gives 39.5.
    if (BrFxGenerator* effects = GetWorld().Effects())
        effects->GenerateFx(NoxUnicode(BrNames::FratBoyVespa::FX_SMOKE), GetPosition(),
                            (GetHeight() - 1.0f) * 0.5f);
}

// Hands the rider over once: the first call after Create returns true, later ones false.
bool BrFratBoyVespa::TakeRider()
{
    if (m_RiderTaken)
        return false;
    m_RiderTaken = true;
    return true;
}
