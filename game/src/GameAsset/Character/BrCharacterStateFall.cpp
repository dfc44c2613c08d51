#include "BrCharacterStateFall.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateKO.h"
#include "BrFreeFallZone.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringSeparation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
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
      m_BlockedOffsetX(0.0f), m_IsOnGround(false), m_GroundTime(GROUND_TIME), m_ForceKO(forceKO),
      m_Electrified(electrified), m_FlightTime(0.0f), m_StartGroundOffset(0.0f), m_SavedCanFreeFall(false)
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
    m_BlockedOffsetX = 0.0f;
    character->RefreshPerspectiveCollisionZone();
    m_IsOnGround = false;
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
        const float t = GetTimeInState();
        const float x = m_IsBlocked ? m_BlockedOffsetX : std::cos(m_Angle) * m_Speed * t;
        const float h = std::sin(m_Angle) * m_Speed * t - t * t * BrGameConstants::GRAVITY * 0.5f;
        character->SetGroundOffset(h);
        character->SetPosition(m_StartPosition + NoxVector3D(x, h, 0.0f));
        if (character->GetCollisionBlock() && !m_IsBlocked)
            StopAtBlockingObject();
        if (!m_IsBlocked)
            m_BlockedOffsetX = x;
        KeepInView();

        if (t >= m_FlightTime)
        {
            // Back on the ground line it was knocked from, however far the last step went below it.
            character->SetGroundOffset(0.0f);
            NoxVector3D position = character->GetPosition();
            position.SetY(m_StartPosition.GetY() - m_StartGroundOffset);
            character->SetPosition(position);
            Land();
        }
    }
    if (auto* hero = dynamic_cast<BrPlayer*>(character))
        hero->ComputeScrolling(dt);
}

void BrCharacterStateFall::StopAtBlockingObject()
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
        m_IsBlocked = true;
        m_BlockedOffsetX -= push.GetX();
        return;
    }
}

void BrCharacterStateFall::KeepInView()
{
    BrCharacter* character = CharacterOf(this);
    float offsetX = 0.0f;
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
        if (NoxSpriteAnimationFrame* frame = player->GetCurrentFrame())
            offsetX = frame->GetSpriteOffset().GetX();
    const float margin = character->GetWidth() * 0.5f + offsetX;
    NoxVector3D position = character->GetPosition();
    float inward = 0.0f;
    if (position.GetX() < margin - BrGameConstants::VIEW_HALF_WIDTH)
    {
        position.SetX(margin - BrGameConstants::VIEW_HALF_WIDTH);
        inward = 1.0f;
    }
    if (position.GetX() > BrGameConstants::VIEW_HALF_WIDTH - margin)
    {
        position.SetX(BrGameConstants::VIEW_HALF_WIDTH - margin);
        inward = -1.0f;
    }
    if (inward != 0.0f)
        position.SetX(BesideOthersOfItsKind(character, position, inward));
    character->SetPosition(position);
}

float BrCharacterStateFall::BesideOthersOfItsKind(BrCharacter const* character, NoxVector3D at, float inward)
{
    // Heroes are told apart by their looks and players: held at the edge, they stay there.
    if (KindCast<BrPlayer>(character) != nullptr)
        return at.GetX();
    const float reach = BrSteeringSeparation::RADIUS;
    std::vector<NoxGameAsset*> near;
    for (int step = 0; step < EDGE_PLACES; ++step)
    {
        CollectWorldChildren(character, at.GetX() - reach, at.GetX() + reach, near);
        const BrCharacter* inTheWay = nullptr;
        for (NoxGameAsset* child : near)
        {
            auto const* other = dynamic_cast<BrCharacter const*>(child);
            if (other == nullptr || other == character || typeid(*other) != typeid(*character) ||
                !other->GetEnabled() || !other->GetRender())
                continue;
            // Apart on the ground: a flight's height is not a distance between them.
            NoxVector3D gap = other->GetPosition() - at;
            gap.SetY(gap.GetY() - other->GetGroundOffset() + character->GetGroundOffset());
            gap.SetZ(0.0f);
            // Half a unit short of the reach: one placed beside another is not in its way again.
            if (gap.LengthSquared() < (reach - 0.5f) * (reach - 0.5f))
            {
                inTheWay = other;
                break;
            }
        }
        if (inTheWay == nullptr)
            break;
        at.SetX(inTheWay->GetPosition().GetX() + inward * reach);
    }
    return at.GetX();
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
        return false;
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
