/*
 * Zerido walks to his place beside Dozi and starts the paired animation on both. Each half then
 * strikes on a set frame, or at the end of the animation if that frame has not struck. Strike hits
 * targets behind the hero and shows his effect, which Update sends outwards, growing, until its
 * time is up and the hero returns to idle. The direction stored by Enter as the last hit direction
 * steers both the blow and the effect.
 */
#include "BrCharacterStateZeridoDoziCoop.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "NoxSpriteAnimationPlayer.h"

#include <cmath>
#include <limits>
#include <vector>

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
// Each half registers its callbacks for its own animation, so the name must match the one Zerido's
// Update plays on that hero.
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

// Gives 1 for right and -1 for left. A hero with no x direction faces opposite to his partner: 0
// against -1 gives 1. If neither has one, both get -1.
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
    // Both halves create an effect of their own. Update ignores it until Strike turns its
    // rendering on.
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
        // Zerido stops short of Dozi on the side he comes from: facing left with Dozi at x 100,
        // the place is 100 + PLACE_OFFSET.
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
        // Only x changes during the walk, so reaching the target's x must end it even when a
        // difference in y keeps the distance above WALK_STOP.
        const bool approaching =
            (s < 0.0f && m_TargetPoint.GetX() < x) || (s > 0.0f && x < m_TargetPoint.GetX());
        if ((hero->GetPosition() - m_TargetPoint).Length() > WALK_STOP && approaching)
            hero->SetPosition(m_StartPosition + NoxVector3D(s * m_walkSpeed * m_TimeInState, 0.0f, 0.0f));
        else
        {
            hero->SetPosition(m_TargetPoint);
            hero->PlaySpriteAnimation(NoxUnicode(ANIM_COOP_ZERIDO_DOZI), s > 0.0f, false);
            BrPlayer* partner = GetPartner();
            // Zerido starts Dozi's animation, facing the other way, provided Dozi is still in this
            // state.
            if (partner != nullptr && IsPartnerInCoop())
                partner->PlaySpriteAnimation(NoxUnicode(ANIM_COOP_DOZI_ZERIDO), s < 0.0f, false);
        }
    }
    BrGameAsset* effect = GetEffect();
    // Before the strike there is nothing to move. Without an effect the timer below never runs,
    // and the time limit in the base Update ends the state.
    if (effect == nullptr || !effect->GetRender())
        return;
    m_fxTime += dt;
    const float d = hero->GetLastHitDirection().GetX();
    NoxVector3D position = effect->GetPosition();
    // Strike places the effect at -550 * d, and this step moves it further the same way, away from
    // x 0. The speed rises after each move: at 0.01 seconds a frame, the first step is 0.3 at
    // speed 30, the next 1.3 at speed 130.
    position.SetX(position.GetX() - dt * m_fxSpeed * d);
    effect->SetPosition(position);
    // The scale grows with the distance from x 0: 550 gives 1 and 1050 gives 2. Within 50 it would
    // turn negative, so it is held at 0.
    float k = (std::fabs(position.GetX()) - 50.0f) * 0.002f;
    if (k < 0.0f)
        k = 0.0f;
    effect->SetScale(NoxVector3D(k, k, 1.0f));
    m_fxSpeed += 10000.0f * dt;
    if (m_fxTime >= m_fxDuration)
        BrCharacterStateHelpers::RequestIdle(hero);
}

void BrCharacterStateZeridoDoziCoop::DyanamicFrameCoopAnim()
{
    NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer();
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
    // Covers an animation that ends without having reached STRIKE_FRAME.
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
    // Every band, the partner spared; the blow goes behind Zerido, and a target level with him is missed.
    std::vector<int> spared;
    if (partner != nullptr)
        spared.push_back(partner->GetID());
    BrReach reach(REACH);
    reach.betweenCentroids = true;
    reach.propEdges = false;
    reach.bandGap = std::numeric_limits<float>::infinity();
    reach.side = BrReach::Side::Any;
    reach.spareHeroes = false;
    // The reach gets a pointer to this local list, so the list has to live until Collect has run.
    reach.struck = &spared;
    std::vector<NoxGameAsset*> targets;
    reach.Collect(hero, targets);
    for (NoxGameAsset* target : targets)
    {
        const float dx = target->GetPosition().GetX() - hero->GetPosition().GetX();
        // With d 1, a target at dx -40 is hit and one at 40 is not; with d -1 it is the other way
        // round.
        if (d > 0.0f ? dx < 0.0f : dx > 0.0f)
            BrCharacterStateHelpers::SendHit(hero, target, BrNames::MSG_HIT_SPECIAL_COLLAB);
    }
    if (effect != nullptr)
    {
        effect->SetRender(true, true);
        effect->SetScale(NoxVector3D(0.5f, 0.5f, 1.0f));
        effect->SetPosition(NoxVector3D(-550.0f * d, -100.0f, 0.0f));
    }
    // The effect's time counts from the strike and not from Enter, so the walk does not shorten
    // it.
    m_fxTime = 0.0f;
    m_fxSpeed = 30.0f;
}

void BrCharacterStateZeridoDoziCoop::Exit()
{
    // Deleted here, so the effect goes whichever way the state ends, including the time limit.
    BrHeroMove::DeleteEffect(GetCharacter(), m_effect);
    BrCharacterStateCoop::Exit();
}
