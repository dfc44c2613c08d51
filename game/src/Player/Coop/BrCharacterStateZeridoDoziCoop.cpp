#include "BrCharacterStateZeridoDoziCoop.h"

#include "BrCharacter.h"
#include "BrNames.h"
#include "BrWorld.h"
#include "BrPlayer.h"
#include "NoxSpriteAnimationPlayer.h"

#include <cmath>

using namespace BrNames::Moves;

namespace
{
bool IsDoziHero(BrCharacter const* hero)
{
    return hero->GetType() == BrNames::Hero::DOZI;
}
bool IsZeridoHero(BrCharacter const* hero)
{
    return hero->GetType() == BrNames::Hero::ZERIDO;
}
char const* CoopHalf(BrCharacter const* hero)
{
    return IsDoziHero(hero) ? ANIM_COOP_DOZI_ZERIDO : ANIM_COOP_ZERIDO_DOZI;
}
} // namespace

BrCharacterStateZeridoDoziCoop::BrCharacterStateZeridoDoziCoop(BrCharacter* hero)
    : BrCharacterStateCoop(hero, 0)
{
}

BrCharacterStateZeridoDoziCoop::BrCharacterStateZeridoDoziCoop(BrCharacter* hero, int priority)
    : BrCharacterStateCoop(hero, priority)
{
}

BrGameAsset* BrCharacterStateZeridoDoziCoop::GetEffect() const
{
    return dynamic_cast<BrGameAsset*>(m_effect.Get());
}

float BrCharacterStateZeridoDoziCoop::FacingSign() const
{
    const float x = GetCharacter()->GetDirection().GetX();
    BrPlayer* partner = GetPartner();
    if (x > 0.0f || (x == 0.0f && partner != nullptr && partner->GetDirection().GetX() < 0.0f))
        return 1.0f;
    return -1.0f;
}

void BrCharacterStateZeridoDoziCoop::Enter()
{
    BeginCoop();
    BrCharacter* hero = GetCharacter();
    m_walkSpeed = WALK_SPEED;
    m_effect = BrHeroMove::CreateEffect(hero);
    m_fxDuration = FX_DURATION;
    m_fxTime = 0.0f;
    m_fxSpeed = 0.0f;
    m_hasStruck = false;
    const float s = FacingSign();
    if (IsZeridoHero(hero))
    {
        CountAchievement();
        BrPlayer* partner = GetPartner();
        m_TargetPoint = partner != nullptr ? partner->GetPosition() : hero->GetPosition();
        m_TargetPoint.SetX(m_TargetPoint.GetX() - PLACE_OFFSET * s);
    }
    hero->SetLastHitDirection(NoxVector3D(s, 0.0f, 0.0f));
    if (IsZeridoHero(hero))
        hero->PlaySpriteAnimation(NoxUnicode(BrNames::Hero::ZERIDO) + ANIM_WALK, s > 0.0f, false);
    FinishEnter(NoxUnicode(CoopHalf(hero)));
}

void BrCharacterStateZeridoDoziCoop::Update(float dt)
{
    BrCharacterStateCoop::Update(dt);
    BrCharacter* hero = GetCharacter();
    if (IsZeridoHero(hero))
    {
        const float s = FacingSign();
        const float x = hero->GetPosition().GetX();
        const bool approaching =
            (s < 0.0f && m_TargetPoint.GetX() < x) || (s > 0.0f && x < m_TargetPoint.GetX());
        if ((hero->GetPosition() - m_TargetPoint).Length() > WALK_STOP && approaching)
            hero->SetPosition(m_StartPosition + NoxVector3D(s * m_walkSpeed * m_TimeInState, 0.0f, 0.0f));
        else
        {
            hero->SetPosition(m_TargetPoint);
            hero->PlaySpriteAnimation(NoxUnicode(ANIM_COOP_ZERIDO_DOZI), s > 0.0f, false);
            BrPlayer* partner = GetPartner();
            if (partner != nullptr && IsPartnerInCoop())
                partner->PlaySpriteAnimation(NoxUnicode(ANIM_COOP_DOZI_ZERIDO), s < 0.0f, false);
        }
    }
    BrGameAsset* effect = GetEffect();
    if (effect == nullptr || !effect->GetRender())
        return;
    m_fxTime += dt;
    const float d = hero->GetLastHitDirection().GetX();
    NoxVector3D position = effect->GetPosition();
    position.SetX(position.GetX() - dt * m_fxSpeed * d);
    effect->SetPosition(position);
    float k = (std::fabs(position.GetX()) - 50.0f) * 0.002f;
    if (k < 0.0f)
        k = 0.0f;
    effect->SetScale(NoxVector3D(k, k, 1.0f));
    m_fxSpeed += 10000.0f * dt;
    if (m_fxTime >= m_fxDuration)
        BrHeroMove::RequestIdle(hero);
}

void BrCharacterStateZeridoDoziCoop::DyanamicFrameCoopAnim()
{
    NoxSpriteAnimationPlayer* player = BrHeroMove::GetPlayer(GetCharacter());
    if (player == nullptr)
        return;
    const unsigned int frame = player->GetCurrentFrameIndex();
    if (frame == SOUND_FRAME)
        GetCharacter()->PlayBrSound(NoxUnicode(SOUND_COOP_DOZI_ZERIDO));
    else if (frame == STRIKE_FRAME)
        Strike();
}

void BrCharacterStateZeridoDoziCoop::DyanamicEndCoopAnim()
{
    if (!m_hasStruck)
        Strike();
}

void BrCharacterStateZeridoDoziCoop::Strike()
{
    m_hasStruck = true;
    BrCharacter* hero = GetCharacter();
    BrPlayer* partner = GetPartner();
    const float d = hero->GetLastHitDirection().GetX();
    BrGameAsset* effect = GetEffect();
    if (effect != nullptr)
        effect->PlaySpriteAnimation(NoxUnicode(ANIM_ZERIDO_HARD_FX), d >= 0.0f, false);
    {
        BrWorld const& world = hero->GetWorld();
        for (unsigned int i = 0; i < world.CountObjects(); ++i)
        {
            BrGameAsset* child = dynamic_cast<BrGameAsset*>(world.ObjectAt(i));
            if (child == nullptr || child == hero)
                continue;
            if (!BrHeroMove::IsLiveCharacterTarget(child, hero, partner) &&
                !BrHeroMove::IsLivePropTarget(child))
                continue;
            const float dx = child->GetPosition().GetX() - hero->GetPosition().GetX();
            const bool attackSide = d > 0.0f ? dx < 0.0f : dx > 0.0f;
            if (attackSide && BrHeroMove::CentroidDistance(hero, child) <= REACH)
                BrHeroMove::Send(hero, child, BrNames::MSG_HIT_SPECIAL_COLLAB);
        }
    }
    if (effect != nullptr)
    {
        effect->SetRender(true, true);
        effect->SetScale(NoxVector3D(0.5f, 0.5f, 1.0f));
        effect->SetPosition(NoxVector3D(-550.0f * d, -100.0f, 0.0f));
    }
    m_fxTime = 0.0f;
    m_fxSpeed = 30.0f;
}

void BrCharacterStateZeridoDoziCoop::Exit()
{
    BrHeroMove::DeleteEffect(GetCharacter(), m_effect);
    BrCharacterStateCoop::Exit();
}
