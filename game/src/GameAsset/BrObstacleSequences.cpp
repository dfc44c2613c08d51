// The life of a prop in play: hits, debris, the knock-out flight and blink, and the fall.
#include "BrObstacle.h"

#include "BrCharacter.h"
#include "BrCollisionZone.h"
#include "BrFxGenerator.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrPowerUp.h"
#include "BrWorld.h"
#include "NoxColor.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxGameAssetManager.h"
#include "NoxMesh.h"
#include "NoxMessage.h"
#include "NoxMessageManager.h"
#include "NoxRandom.h"

#include <climits>
#include <cmath>

namespace
{
float const kShakeTime = 0.5f;      // seconds
float const kDebrisSpeed = 600.0f;  // world units per second
float const kDebrisLifeTime = 3.0f; // seconds
float const kDebrisScale = 0.8f;
float const kKOSpeed = 400.0f;       // world units per second
float const kKOAngleRight = 45.0f;   // degrees from +x
float const kKOAngleLeft = 135.0f;   // degrees from +x
float const kBlinkTime = 0.7f;       // seconds
float const kBlinkRate = 18.849556f; // radians per second: three blinks a second
float const kBlinkAlphaMin = 0.1f;
float const kBlinkAlphaMax = 0.9f;

int const kDefaultHit = -2; // the striker's default hit: Hit1, or HitGolf with a golf club

// What each message costs a prop; every other message costs nothing.
struct HitCost
{
    char const* message;
    int hitKind; // an eBrHits, or kDefaultHit
};

HitCost const kHitCosts[] = {
    {BrNames::MSG_HIT1, kDefaultHit},
    {BrNames::MSG_HIT2, Hit2},
    {BrNames::MSG_HIT3, Hit3},
    {BrNames::MSG_HIT4, Hit4},
    {BrNames::MSG_HIT_SPECIAL_SOFT, HitSpecialSoft},
    {BrNames::MSG_HIT_BACK, HitBack},
    {BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD, HitSpecialHard},
    {BrNames::MSG_HIT_DOZI_SPECIAL_HARD, HitSpecialHard},
    {BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, HitSpecialHard},
    {BrNames::MSG_HIT_SPECIAL_COLLAB, HitSpecialCollab},
};

// A whole number of the height's half for the debris' start; 1 for props too flat to have one, so the
// offset is 0 instead of a division by zero.
int DebrisSpan(float height)
{
    // A height of 81 gives a half of 40.5 and so a span of 40; a random number modulo 40 then
    // yields 0 to 39. The negated comparison below also sends a NaN height to 1.
    float const half = height * 0.5f;
    if (!(half >= 1.0f))
        return 1;
    // Converting a float beyond the int range is undefined in C++, so such a half is capped before
    // the cast.
    return half >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(half);
}
} // namespace

// Hits

int BrObstacle::HitKindOf(NoxUnicode const& message, BrCharacter const* striker)
{
    // Needs a non-null striker, because the default hit is asked of it; HandleMessage has checked
    // that. A result of -1 means the message is no hit.
    for (HitCost const& cost : kHitCosts)
        if (message == cost.message)
            return cost.hitKind == kDefaultHit ? static_cast<int>(striker->GetCurrentDafaultHit())
                                               : cost.hitKind;
    return -1;
}

void BrObstacle::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
    auto* striker = dynamic_cast<BrCharacter*>(message->GetSender());
    if (striker == nullptr)
        return;
    int const hitKind = HitKindOf(message->GetMessage(), striker);
    if (hitKind >= 0)
        TakeHit(striker, hitKind);
}

// The ground test covers the blink too: the flight ends with the first step that takes the prop
// below its start, so the last offset UpdateKOSequence sets is negative, not 0. A prop with fewer
// than two animations has no broken look to change to and ignores hits.
void BrObstacle::TakeHit(BrCharacter* striker, int hitKind)
{
    // Only a breakable prop on the ground takes damage: not while raised, falling, flying or blinking.
    if (m_Animations.GetSize() <= 1 || GetGroundOffset() != 0.0f)
        return;
    Shake(kShakeTime);
    // Points may drop below zero. A prop with 30 points hit for 30 has exactly 0 left and breaks,
    // since the test below asks for more than 0.
    m_CurrentHitPoints -= static_cast<float>(striker->GetHitPower(static_cast<eBrHits>(hitKind)));
    ThrowDebris();
    if (m_CurrentHitPoints > 0.0f)
    {
        if (m_HitSound.Length() > 0)
            PlayBrSound(m_HitSound);
        PlayBrSound(NoxUnicode(BrNames::OBSTACLE_HIT_SOUND));
    }
    else
    {
        StartKOSequence(striker);
    }
}

void BrObstacle::ThrowDebris()
{
    BrFxGenerator* fx = GetWorld().Effects();
    BrCollisionZone* zone = GetPerspectiveCollisionZone();
    NoxVector3D const position = GetPosition();
    // The height of the position above the zone's centroid, less 2: a position at 100 over a
    // centroid at 60 gives 38. Without a zone the result is -2.
    float const groundOffset = position.GetY() - (zone ? zone->GetCentroid().GetY() : position.GetY()) - 2.0f;
    int const span = DebrisSpan(GetHeight());
    int const pieces = NoxRandom::Next() % 3 + 1;
    for (int i = 0; i < pieces; ++i)
    {
        NoxVector3D const start =
            position + NoxVector3D(0.0f, static_cast<float>(NoxRandom::Next() % span), 0.0f);
        // A remainder of 0 to 199 becomes -1.00 to 0.99. A draw of 150 gives 0.5, so that piece
        // moves at 300 across and 600 up; the upward part is the same for each piece.
        float const spread = static_cast<float>(NoxRandom::Next() % 200) / 100.0f - 1.0f;
        NoxVector3D const velocity = NoxVector3D(spread, 1.0f, 0.0f) * kDebrisSpeed;
        NoxUnicode const name =
            GetType() + BrNames::OBSTACLE_DEBRIS_INFIX + NoxUnicode(NoxRandom::Next() % 3 + 1);
        if (fx != nullptr)
            fx->GenerateFxParticle(name, start, velocity, kDebrisLifeTime, groundOffset, kDebrisScale);
    }
}

// Knock-out

void BrObstacle::StartKOSequence(BrCharacter* striker)
{
    // TakeHit passes the striker, UpdateFall passes null. Without a striker the prop flies off to
    // the right and no MSG_KO is sent. Nothing moves yet: UpdateKOSequence works from the values
    // stored here.
    m_IsInKOSequence = true;
    m_KOStartPosition = GetPosition();
    m_KOSpeed = kKOSpeed;
    m_KOTime = 0.0f;
    m_KOBlinkTime = kBlinkTime;
    // Off in the striker's direction; a heading of exactly 0 counts as left.
    bool const left = striker != nullptr && striker->GetDirection().GetX() <= 0.0f;
    m_KOAngle = (left ? kKOAngleLeft : kKOAngleRight) * BrGameConstants::RADIANS_PER_DEGREE;
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (striker != nullptr)
        GetWorld().Send(this, striker, BrNames::MSG_KO);
    // The power-ups exist already and are only switched on here. An ID that finds nothing, or
    // something other than a power-up, gives null from the cast and is skipped.
    for (unsigned int i = 0; i < m_SpawnOnKO.GetSize(); ++i)
    {
        if (auto* powerUp =
                dynamic_cast<BrPowerUp*>(manager ? manager->GetGameAssetByID(m_SpawnOnKO[i]) : nullptr))
        {
            powerUp->SetRender(true, true);
            powerUp->SetEnabled(true, true);
        }
    }
    if (m_DestroySound.Length() > 0)
        PlayBrSound(m_DestroySound);
}

bool BrObstacle::IsKO() const
{
    // Stays false during the flight and the blink; it can turn true only once UpdateKOSequence has
    // cleared the flag.
    return !(m_CurrentHitPoints > 0.0f) && !m_IsInKOSequence;
}

void BrObstacle::SetSpriteColor(float alpha)
{
    NoxMesh* mesh = GetMesh();
    if (auto* material = dynamic_cast<NoxColoredTextureMaterial*>(mesh ? mesh->GetMaterial() : nullptr))
        material->SetColor(NoxColor(1.0f, 1.0f, 1.0f, alpha));
}

void BrObstacle::UpdateKOSequence(float dt)
{
    m_KOTime += dt;
    // On the first step the position still equals the start, so the flight begins. It goes on
    // until a step has put the prop below that height; the next call finds it there and moves on
    // to the blink.
    if (GetPosition().GetY() >= m_KOStartPosition.GetY())
    {
        float const t = m_KOTime;
        float const x = t * m_KOSpeed * std::cos(m_KOAngle);
        float const height = std::sin(m_KOAngle) * m_KOSpeed * t - 0.5f * BrGameConstants::GRAVITY * t * t;
        SetGroundOffset(height);
        SetPosition(m_KOStartPosition + NoxVector3D(x, height, 0.0f));
        return;
    }
    if (m_KOBlinkTime > 0.0f)
        m_KOBlinkTime -= dt;
    if (m_KOBlinkTime > 0.0f)
    {
        // Maps the sine from -1..1 to 0..1, then clamps: a sine of 0 gives 0.5, while a sine of 1
        // gives 1 and is cut to 0.9.
        float alpha = (std::sin(m_KOBlinkTime * kBlinkRate) + 1.0f) * 0.5f;
        if (alpha < kBlinkAlphaMin)
            alpha = kBlinkAlphaMin;
        else if (alpha > kBlinkAlphaMax)
            alpha = kBlinkAlphaMax;
        SetSpriteColor(alpha);
        return;
    }
    m_IsInKOSequence = false;
    SetEnabled(false, true);
    SetRender(false, true);
    SetSpriteColor(1.0f);
}

// Fall

void BrObstacle::StartFallSequence(BrGameAsset* cause)
{
    // Emptied for each fall, so a character struck by an earlier fall can be struck again.
    m_FallHitCharacters.Clear();
    m_FallTime = 0.0f;
    m_IsFalling = true;
    m_FallStartHeight = GetGroundOffset();
    m_FallStartPosition = GetPosition();
    m_FallCause = NoxGameAssetHandle(cause);
}

void BrObstacle::UpdateFall(float dt)
{
    // Must be read before the offset changes below: it tells a fall that lands in this step from
    // one that started on the ground.
    bool const wasAboveGround = GetGroundOffset() > 0.0f;
    m_FallTime += dt;
    float const drop = m_FallTime * m_FallTime * BrGameConstants::GRAVITY * 0.5f;
    SetGroundOffset(m_FallStartHeight - drop);
    NoxVector3D position = GetPosition();
    position.SetY(m_FallStartPosition.GetY() - drop);
    SetPosition(position);
    // A step that reaches the ground still passed over what stood below on its way down.
    if (GetGroundOffset() > 0.0f || wasAboveGround)
        StrikeCharactersBelow();
    if (GetGroundOffset() > 0.0f)
        return;
    m_IsFalling = false;
    SetGroundOffset(0.0f);
    // With no points left, Update shows the broken look and IsKO can turn true after the sequence.
    m_CurrentHitPoints = 0.0f;
    StartKOSequence(nullptr);
}

void BrObstacle::StrikeCharactersBelow()
{
    BrWorld& world = GetWorld();
    world.ForEach<BrCharacter>([this, &world](BrCharacter* character) {
        unsigned int index = 0;
        if (m_FallHitCharacters.Find(character->GetID(), index))
            return;
        NoxVector3D push(0.0f, 0.0f, 0.0f);
        // Both tests must agree. The second names the base class, which bypasses any override in
        // the character. The character is noted only after a hit, so one missed in this step is
        // tested again in the next.
        if (IsColliding(character, push) && character->NoxGameAsset::IsColliding(this, false))
        {
            world.SendWithData(this, character, BrNames::MSG_HIT_OBSTACLE_FALL, m_FallCause.Get());
            m_FallHitCharacters.Add(character->GetID());
        }
    });
}

// Frame

void BrObstacle::Update(float dt)
{
    BrGameAsset::Update(dt);
    if (m_IsInKOSequence)
        UpdateKOSequence(dt);
    if (m_Animations.GetSize() > 0)
    {
        // Index 1 is the broken look, kept through the flight and the blink. A prop with a single
        // animation stays on 0, which keeps the index in range.
        unsigned int const look = (m_CurrentHitPoints > 0.0f || m_Animations.GetSize() < 2) ? 0 : 1;
        PlaySpriteAnimation(m_Animations[look], false, false);
    }
    if (m_IsFalling)
        UpdateFall(dt);
}
