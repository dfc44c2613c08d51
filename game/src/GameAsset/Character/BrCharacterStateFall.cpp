#include "BrCharacterStateFall.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateKO.h"
#include "BrFreeFallZone.h"
#include "BrGameConstants.h"
#include "BrGroundSpots.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringSeparation.h"
#include "BrView.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace BrCharacterStateHelpers;

namespace
{
constexpr float FALL_RIGHT = 0.7853982f; // radians: thrown to the right
constexpr float FALL_LEFT = 2.3561945f;  // radians: thrown to the left
constexpr float FALL_HALF_PI = 1.5707964f;
} // namespace

BrCharacterStateFall::BrCharacterStateFall(BrCharacter* character, bool forceKO, bool electrified)
    : BrCharacterStateFall(character, 0, forceKO, electrified)
{
}

BrCharacterStateFall::BrCharacterStateFall(BrCharacter* character, int priority, bool forceKO,
                                           bool electrified)
    : BrCharacterState(character, priority), m_Speed(LAUNCH_SPEED), m_Angle(FALL_RIGHT), m_IsBlocked(false),
      m_IsOnGround(false), m_GroundTime(GROUND_TIME), m_ForceKO(forceKO), m_Electrified(electrified),
      m_FlightTime(0.0f), m_StartGroundOffset(0.0f), m_SavedCanFreeFall(false), m_HasFlown(false),
      m_IsHeld(false), m_PassesHeroes(false), m_LandsShort(false), m_FrameTime(0.0f), m_Inward(0.0f),
      m_Place(0.0f), m_LastX(0.0f), m_LandWhenDown(false), m_EndLooked(false)
{
}

BrCharacterStateFall::~BrCharacterStateFall() = default;

NoxUnicode BrCharacterStateFall::KnockOutCry(NoxUnicode const& type)
{
    return type == BrNames::TYPE_HELICO ? NoxUnicode() : type + BrNames::SOUND_KO_SUFFIX;
}

bool BrCharacterStateFall::Flies() const
{
    return CharacterOf(this)->GetFlyOnFall() || m_Electrified;
}

void BrCharacterStateFall::DropWeapon()
{
    BrCharacter* character = CharacterOf(this);
    if (character->GetWeaponID() == 0)
        return;
    NoxGameAsset* weapon = GetWeaponObject(character);
    character->SetWeaponID(0);
    if (weapon == nullptr)
        return;
    weapon->SetPosition(character->GetPosition() - NoxVector3D(0.0f, character->GetHeight() * 0.5f, 0.0f));
    weapon->SetEnabled(true, true);
    weapon->SetRender(true, true);
}

void BrCharacterStateFall::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* character = CharacterOf(this);
    m_SavedCanFreeFall = character->GetCanFreeFall();
    character->SetCanFreeFall(true);
    auto* hero = dynamic_cast<BrPlayer*>(character);
    if (hero != nullptr)
        hero->SetEnableControls(false);
    m_StartPosition = character->GetPosition();
    m_Speed = LAUNCH_SPEED;

    if (character->GetCurrentHitPoints() < 1)
    {
        NoxUnicode const cry = KnockOutCry(character->GetType());
        if (cry.Length() > 0)
            character->PlayBrSound(cry);
        DropWeapon();
    }
    else if (hero != nullptr)
    {
        PlayPainSound(PAIN_SND_VOICE);
        DropWeapon();
    }

    // Thrown away from the side the character faces.
    const bool mirror = FacesRight(character);
    m_Angle = mirror ? FALL_LEFT : FALL_RIGHT;
    character->PlaySpriteAnimation(character->GetType() +
                                       (m_Electrified ? BrNames::ANIM_FALL_ELECTRIFIED : BrNames::ANIM_FALL),
                                   mirror, false);

    character->SetInvincible(INVINCIBLE_TIME, false);
    m_IsBlocked = false;
    m_HasFlown = false;
    m_IsHeld = false;
    m_PassesHeroes = false;
    m_LandsShort = false;
    m_FrameTime = 0.0f;
    m_Inward = 0.0f;
    m_Place = m_StartPosition.GetX();
    m_LastX = m_StartPosition.GetX();
    character->RefreshPerspectiveCollisionZone();
    m_IsOnGround = false;
    m_LandWhenDown = false;
    m_EndLooked = false;
    m_GroundTime = m_Electrified ? ELECTRIFIED_GROUND_TIME : GROUND_TIME;

    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
    {
        player->AddAnimationEndedCallback(character->GetType() + BrNames::ANIM_FALL,
                                          &BrCharacterStateFall::EndFallCallBack, this);
        player->AddAnimationEndedCallback(character->GetType() + BrNames::ANIM_GET_UP,
                                          &BrCharacterStateFall::EndRelevCallBack, this);
    }

    const float g = BrGameConstants::GRAVITY;
    const float rise = m_Speed * std::sin(m_Angle);
    m_StartGroundOffset = character->GetGroundOffset();
    if (m_StartGroundOffset > 0.0f)
        m_FlightTime = rise / g + std::sqrt(2.0f * (m_StartGroundOffset + rise * rise / (2.0f * g)) / g);
    else
        m_FlightTime = 2.0f * rise / g;
}

void BrCharacterStateFall::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* character = CharacterOf(this);
    if (m_IsOnGround)
    {
        if (m_GroundTime > 0.0f)
        {
            m_GroundTime -= dt;
            if (m_GroundTime <= 0.0f)
                character->PlaySpriteAnimation(character->GetType() + BrNames::ANIM_GET_UP,
                                               m_Angle > FALL_HALF_PI, false);
        }
    }
    else if (Flies())
    {
        // The world's scroll since the last frame placed him carries his flight and its place too: put back
        // where the flight alone would be, he moved a scroll's step farther in the frame it stopped. His start
        // at Enter already had it.
        if (m_HasFlown)
        {
            const NoxVector3D scrolled = character->GetLastScrollStep();
            m_StartPosition += scrolled;
            m_LastX += scrolled.GetX();
            m_Place += scrolled.GetX();
        }
        m_HasFlown = true;
        m_FrameTime = dt;
        const float lastX = m_LastX;
        const float t = GetTimeInState();
        const float run = std::cos(m_Angle) * m_Speed * t;
        // Past the frame his flight ended in, he is on his way to his place on the ground.
        const float h = t - dt >= m_FlightTime
                            ? -m_StartGroundOffset
                            : std::sin(m_Angle) * m_Speed * t - t * t * BrGameConstants::GRAVITY * 0.5f;
        // Knocked down in the air, he is that much higher above his ground line all the way.
        character->SetGroundOffset(m_StartGroundOffset + h);
        NoxVector3D position = m_StartPosition + NoxVector3D(run, h, 0.0f);
        if (m_IsHeld)
            position.SetX(m_LastX);
        character->SetPosition(position);
        if (!m_IsHeld)
            HoldAtAStop();
        if (!m_IsHeld)
            LandApartFromThoseDown();
        if (m_IsHeld)
            MakeForPlace(dt);
        float face = 0.0f;
        if (m_LandsShort && character->GetCollisionBlock() && MeetsBlockingObject(face))
        {
            // A blocking prop on the way to his spot holds him at its face, as it holds any flight.
            m_LandsShort = false;
            m_IsBlocked = true;
            m_Inward = std::cos(m_Angle) < 0.0f ? 1.0f : -1.0f;
            m_Place = PlaceApartFromOthers(face, m_Inward);
            MakeForPlace(dt);
        }
        m_LastX = character->GetPosition().GetX();

        if (t >= m_FlightTime)
        {
            // Back on the ground line it was knocked from, however far the last step went below it.
            character->SetGroundOffset(0.0f);
            position = character->GetPosition();
            position.SetY(m_StartPosition.GetY() - m_StartGroundOffset);
            character->SetPosition(position);
            if (ComesDownHere(lastX))
                Land();
        }
    }
    else
    {
        MakeForASpotOfHisOwn(dt);
        if (character->GetGroundOffset() > 0.0f)
            Drop();
    }
    if (auto* hero = dynamic_cast<BrPlayer*>(character))
        hero->ComputeScrolling(dt);
}

void BrCharacterStateFall::Drop()
{
    BrCharacter* character = CharacterOf(this);
    const float t = GetTimeInState();
    const float h = std::max(0.0f, m_StartGroundOffset - 0.5f * BrGameConstants::GRAVITY * t * t);
    NoxVector3D position = character->GetPosition();
    position.SetY(position.GetY() - character->GetGroundOffset() + h);
    character->SetGroundOffset(h);
    character->SetPosition(position);
    if (h <= 0.0f && m_LandWhenDown)
        Land();
}

void BrCharacterStateFall::HoldAtAStop()
{
    BrCharacter* character = CharacterOf(this);
    float edge = 0.0f;
    if (character->GetCollisionBlock() && MeetsBlockingObject(edge))
    {
        m_IsBlocked = true;
        m_Inward = std::cos(m_Angle) < 0.0f ? 1.0f : -1.0f;
    }
    else if (!LeavesView(edge, m_Inward))
        return;
    m_IsHeld = true;
    m_Place = PlaceApartFromOthers(edge, m_Inward);
}

float BrCharacterStateFall::GetLandingX() const
{
    if (m_IsHeld)
        return m_Place;
    if (!Flies() || m_IsOnGround)
        return CharacterOf(this)->GetPosition().GetX();
    // The flight ends at the first frame past its time: at frames as long as the last one.
    float end = m_FlightTime;
    const float t = GetTimeInState();
    if (m_FrameTime > 0.0f && t < m_FlightTime)
        end = t + std::ceil((m_FlightTime - t) / m_FrameTime - 1e-4f) * m_FrameTime;
    return m_StartPosition.GetX() + std::cos(m_Angle) * m_Speed * std::max(t, end);
}

void BrCharacterStateFall::LandApartFromThoseDown()
{
    BrCharacter* character = CharacterOf(this);
    // Heroes are told apart by their looks and players.
    if (KindCast<BrPlayer>(character) != nullptr)
        return;
    const float run = std::cos(m_Angle) * m_Speed;
    const float way = run < 0.0f ? -1.0f : 1.0f;
    const float landing = GetLandingX();
    // Past the view's edge the edge holds him, and finds his place there.
    if (BrView::SidePast(landing, BrView::BoundX(character)) != 0.0f)
        return;
    const float x = character->GetPosition().GetX();
    const float place = SpotApartFromThoseDown(landing, std::max(0.0f, (landing - x) * way));
    if (place == landing)
        return;
    m_IsHeld = true;
    m_LandsShort = true;
    m_PassesHeroes = true;
    m_Inward = -way;
    m_Place = place;
}

float BrCharacterStateFall::SpotApartFromThoseDown(float landing, float reach) const
{
    const float way = std::cos(m_Angle) < 0.0f ? -1.0f : 1.0f;
    // Back along his run from where it comes down, the first spot of his own; where it comes down when
    // that is one, or when none is.
    return BrGroundSpots(CharacterOf(this), m_StartPosition.GetY() - m_StartGroundOffset, landing, -way,
                         reach, BrGroundSpots::Takers::Down)
        .FirstFree(reach);
}

bool BrCharacterStateFall::ComesDownHere(float lastX)
{
    BrCharacter* character = CharacterOf(this);
    // Heroes are told apart by their looks and players.
    if (KindCast<BrPlayer>(character) != nullptr)
        return true;
    const float x = character->GetPosition().GetX();
    // The frames may end the flight before a held one reached his place: on to it, while he gets nearer.
    if (m_IsHeld && x != m_Place && x != lastX)
        return false;
    if (m_EndLooked)
        return true;
    m_EndLooked = true;
    // One beside him was taken where he was to come down, or came down in this frame too (held at a stop, he
    // may have had no run left to find his own): back along his run, no farther than a flight runs, within
    // the view.
    const float way = std::cos(m_Angle) < 0.0f ? -1.0f : 1.0f;
    const float reach =
        std::min(std::fabs(std::cos(m_Angle)) * m_Speed * m_FlightTime, x * way + BrView::BoundX(character));
    const float place = SpotApartFromThoseDown(x, std::max(0.0f, reach));
    if (place == x)
        return true;
    m_IsHeld = true;
    m_LandsShort = true;
    m_PassesHeroes = true;
    m_Inward = -way;
    m_Place = place;
    return false;
}

void BrCharacterStateFall::MakeForASpotOfHisOwn(float dt)
{
    BrCharacter* character = CharacterOf(this);
    // Heroes are told apart by their looks and players.
    if (KindCast<BrPlayer>(character) != nullptr)
        return;
    const float x = character->GetPosition().GetX();
    if (!m_EndLooked)
    {
        // Where he is, or the nearer first spot of his own either way along the street, no farther than a
        // flight runs, within the view.
        m_EndLooked = true;
        const float line = m_StartPosition.GetY() - m_StartGroundOffset;
        const float run = std::fabs(std::cos(m_Angle)) * m_Speed * m_FlightTime;
        const float bound = BrView::BoundX(character);
        float nearest = std::numeric_limits<float>::max();
        for (const float way : {1.0f, -1.0f})
        {
            const float reach = std::max(0.0f, std::min(run, bound - x * way));
            const BrGroundSpots spots(character, line, x, way, reach, BrGroundSpots::Takers::Down);
            const float place = spots.FirstFree(reach);
            if (spots.NearestTaken(place) < OWN_SPOT)
                continue;
            if (place == x)
                return;
            if (std::fabs(place - x) < nearest)
            {
                nearest = std::fabs(place - x);
                m_Place = place;
            }
        }
        if (nearest == std::numeric_limits<float>::max())
            return;
        m_IsHeld = true;
        m_PassesHeroes = true;
        m_Inward = m_Place > x ? 1.0f : -1.0f;
    }
    if (!m_IsHeld)
        return;
    // The world's scroll since the last frame placed him carries his spot too.
    if (m_HasFlown)
        m_Place += character->GetLastScrollStep().GetX();
    m_HasFlown = true;
    m_LastX = x;
    float face = 0.0f;
    const bool blocked = character->GetCollisionBlock() && MeetsBlockingObject(face);
    MakeForPlace(dt);
    if (!blocked && character->GetCollisionBlock() && MeetsBlockingObject(face))
    {
        // A blocking prop on the way: where the last frame left him.
        NoxVector3D position = character->GetPosition();
        position.SetX(x);
        character->SetPosition(position);
        m_Place = x;
    }
}

bool BrCharacterStateFall::MeetsBlockingObject(float& face) const
{
    BrCharacter* character = CharacterOf(this);
    const float x = character->GetPosition().GetX();
    const float halfWidth = character->GetWidth() * 0.5f;
    std::vector<NoxGameAsset*> candidates;
    CollectWorldChildren(character, x - halfWidth, x + halfWidth, candidates);
    for (NoxGameAsset* child : candidates)
    {
        auto* object = dynamic_cast<BrGameAsset*>(child);
        if (object == nullptr || object == character || !object->GetEnabled() || !object->GetCollisionBlock())
            continue;
        if (object->GetGroundOffset() != 0.0f || dynamic_cast<BrFreeFallZone*>(object) != nullptr)
            continue;
        NoxVector3D push;
        if (!character->IsColliding(object, push))
            continue;
        // Run into along the street: out by the push, back the way he came. Met along its depth (or pushed
        // on through it): where the last frame left him, clear of it.
        face = push.GetX() * std::cos(m_Angle) > 0.0f ? x - push.GetX() : m_LastX;
        return true;
    }
    return false;
}

bool BrCharacterStateFall::LeavesView(float& edge, float& inward) const
{
    BrCharacter* character = CharacterOf(this);
    float offsetX = 0.0f;
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
        if (NoxSpriteAnimationFrame* frame = player->GetCurrentFrame())
            offsetX = frame->GetSpriteOffset().GetX();
    // The picture drawn off his place by its offset keeps within the view.
    const float bound = BrView::BoundX(character, offsetX);
    const float side = BrView::SidePast(character->GetPosition().GetX(), bound);
    if (side == 0.0f)
        return false;
    edge = side * bound;
    inward = -side;
    return true;
}

void BrCharacterStateFall::MakeForPlace(float dt)
{
    BrCharacter* character = CharacterOf(this);
    const float pace = std::fabs(std::cos(m_Angle)) * m_Speed * dt;
    float move = std::max(-pace, std::min(pace, m_Place - m_LastX));
    if (move * m_Inward > 0.0f && !m_PassesHeroes)
        move = m_Inward * std::min(move * m_Inward, RoomBeforeAHero(m_LastX, m_Inward));
    NoxVector3D position = character->GetPosition();
    position.SetX(m_LastX + move);
    character->SetPosition(position);
}

float BrCharacterStateFall::RoomBeforeAHero(float x, float inward) const
{
    BrCharacter const* character = CharacterOf(this);
    float room = std::numeric_limits<float>::max();
    if (KindCast<BrPlayer>(character) != nullptr)
        return room;
    BrWorld& world = character->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer const* hero = world.PlayerAt(i);
        if (hero == nullptr || !hero->GetEnabled())
            continue;
        const float ahead = (hero->GetPosition().GetX() - x) * inward;
        if (ahead > 0.0f)
            room = std::min(room, std::max(0.0f, ahead - BrSteeringSeparation::RADIUS));
    }
    return room;
}

float BrCharacterStateFall::PlaceApartFromOthers(float edge, float inward)
{
    BrCharacter const* character = CharacterOf(this);
    m_PassesHeroes = false;
    // Heroes are told apart by their looks and players: held at a stop, they stay there.
    if (KindCast<BrPlayer>(character) != nullptr)
        return edge;
    // As far in as he is now and the rest of the flight would carry him, within the view; short of a hero
    // first.
    const float here = (m_LastX - edge) * inward;
    const float runLeft =
        std::fabs(std::cos(m_Angle)) * m_Speed * std::max(0.0f, m_FlightTime - GetTimeInState());
    const float run = std::max(0.0f, std::min(here + runLeft, std::max(0.0f, -2.0f * edge * inward)));
    const float shortOfHero = std::max(0.0f, std::min(run, here + RoomBeforeAHero(m_LastX, inward)));
    const BrGroundSpots spots(character, m_StartPosition.GetY() - m_StartGroundOffset, edge, inward, run,
                              BrGroundSpots::Takers::Everyone);
    const float place = spots.FirstFree(shortOfHero);
    if (spots.NearestTaken(place) >= OWN_SPOT)
        return place;
    // No spot of his own short of the hero: on past him, keeping clear of him too.
    m_PassesHeroes = true;
    return spots.FirstFree(run, true);
}

void BrCharacterStateFall::Land()
{
    BrCharacter* character = CharacterOf(this);
    character->PlayBrSound(BrNames::SOUND_GROUND_HIT);
    if (character->GetCurrentHitPoints() <= 0 || m_ForceKO)
    {
        RequestState(character, new BrCharacterStateKO(character));
        return;
    }
    if (m_Electrified)
        character->ShowStars(ELECTRIFIED_STARS);
    m_IsOnGround = true;
    character->PlaySpriteAnimation(character->GetType() + BrNames::ANIM_KO, m_Angle > FALL_HALF_PI, false);
}

void BrCharacterStateFall::DynamicEndFallAnim()
{
    if (m_IsOnGround || (Flies() && !m_Electrified))
        return;
    // Still coming down from where the blow caught him: he lands when he gets there.
    if (CharacterOf(this)->GetGroundOffset() > 0.0f)
    {
        m_LandWhenDown = true;
        return;
    }
    Land();
}

void BrCharacterStateFall::Exit()
{
    BrCharacter* character = CharacterOf(this);
    character->SetInvincible(INVINCIBLE_AFTER, false);
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
    {
        player->RemoveAnimationEndedCallback(character->GetType() + BrNames::ANIM_FALL,
                                             &BrCharacterStateFall::EndFallCallBack, this);
        player->RemoveAnimationEndedCallback(character->GetType() + BrNames::ANIM_GET_UP,
                                             &BrCharacterStateFall::EndRelevCallBack, this);
    }
    if (m_Electrified)
    {
        character->SetSlowed(character->GetTaserTime());
        character->ShowStars(character->GetTaserTime());
    }
    if (auto* hero = dynamic_cast<BrPlayer*>(character))
        hero->SetEnableControls(true);
    character->SetCanFreeFall(m_SavedCanFreeFall);
}

bool BrCharacterStateFall::GetGroundLine(float& y) const
{
    if (!Flies())
    {
        BrCharacter const* character = CharacterOf(this);
        if (character->GetGroundOffset() <= 0.0f)
            return false;
        y = character->GetPosition().GetY() - character->GetGroundOffset();
        return true;
    }
    y = m_StartPosition.GetY() - m_StartGroundOffset;
    return true;
}

void BrCharacterStateFall::HandleMessage(NoxMessage*) {}

void BrCharacterStateFall::ProcessInputEvent(NoxInputEvent const&) {}

void BrCharacterStateFall::EndFallCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrCharacterStateFall*>(state)->DynamicEndFallAnim();
}

void BrCharacterStateFall::EndRelevCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    auto* fall = static_cast<BrCharacterStateFall*>(state);
    BrCharacter* character = CharacterOf(fall);
    RequestState(character, new BrCharacterStateIdle(character));
}
