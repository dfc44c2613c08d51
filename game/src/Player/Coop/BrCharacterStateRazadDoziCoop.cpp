/*
 * Razad walks up to Dozi, and on arrival starts the paired animation on both of them. Dozi's state
 * mostly waits: Razad's Update does the walking and the placing, while Dozi's frame callback plays
 * the sound and gives him his berserk time. Each half goes back to idle when its own co-op
 * animation ends. Razad's depth is changed for the attack and put back on Exit.
 */
#include "BrCharacterStateRazadDoziCoop.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrNames::Moves;

namespace
{
bool IsRazadHero(BrCharacter const* hero)
{
    return hero->GetType() == BrNames::Hero::RAZAD;
}
} // namespace

BrCharacterStateRazadDoziCoop::BrCharacterStateRazadDoziCoop(BrCharacter* hero)
    : BrCharacterStateCoop(hero, 0)
{
}

BrCharacterStateRazadDoziCoop::BrCharacterStateRazadDoziCoop(BrCharacter* hero, int priority)
    : BrCharacterStateCoop(hero, priority)
{
}

// True means facing right. With no x direction of his own, the hero faces opposite to his partner:
// 0 against a partner's -1 gives true, 0 against 1 or no partner gives false.
bool BrCharacterStateRazadDoziCoop::FacingFlag() const
{
    const float x = GetCharacter()->GetDirection().GetX();
    BrPlayer* partner = GetPartner();
    return x > 0.0f || (x == 0.0f && partner != nullptr && partner->GetDirection().GetX() < 0.0f);
}

void BrCharacterStateRazadDoziCoop::Enter()
{
    BeginCoop();
    BrCharacter* hero = GetCharacter();
    m_walkSpeed = WALK_SPEED;
    m_savedDepth = hero->GetDepth();
    const bool f = FacingFlag();
    if (IsRazadHero(hero))
    {
        CountAchievement();
        BrPlayer* dozi = GetPartner();
        m_TargetPoint = dozi != nullptr ? dozi->GetPosition() : hero->GetPosition();
        // Razad's depth is raised one step above Dozi's unless it is greater already; m_savedDepth
        // was taken earlier so that Exit can restore it.
        if (dozi != nullptr && hero->GetDepth() <= dozi->GetDepth())
            hero->SetDepth(dozi->GetDepth() + DEPTH_STEP);
        // The place is on the side Razad comes from: facing right with Dozi at x 300, it is 300 -
        // PLACE_OFFSET.
        m_TargetPoint.SetX(m_TargetPoint.GetX() + (f ? -PLACE_OFFSET : PLACE_OFFSET));
    }
    hero->SetLastHitDirection(NoxVector3D(f ? 1.0f : -1.0f, 0.0f, 0.0f));
    if (IsRazadHero(hero))
        hero->PlaySpriteAnimation(NoxUnicode(BrNames::Hero::RAZAD) + ANIM_WALK, f, false);
    FinishEnter(
        NoxUnicode(hero->GetType() == BrNames::Hero::DOZI ? ANIM_COOP_DOZI_RAZAD : ANIM_COOP_RAZAD_DOZI));
}

void BrCharacterStateRazadDoziCoop::Update(float dt)
{
    BrCharacterStateCoop::Update(dt);
    BrCharacter* hero = GetCharacter();
    if (!IsRazadHero(hero))
        return;
    const bool f = FacingFlag();
    const float x = hero->GetPosition().GetX();
    // The walk changes x only, so a difference in y could keep the distance above WALK_STOP for
    // good. Passing the target in x ends the walk as well.
    const bool ahead = (f && x < m_TargetPoint.GetX()) || (!f && x > m_TargetPoint.GetX());
    if ((hero->GetPosition() - m_TargetPoint).Length() > WALK_STOP && ahead)
    {
        hero->SetPosition(m_StartPosition +
                          NoxVector3D((f ? 1.0f : -1.0f) * m_walkSpeed * m_TimeInState, 0.0f, 0.0f));
        return;
    }
    hero->SetPosition(m_TargetPoint);
    hero->PlaySpriteAnimation(NoxUnicode(ANIM_COOP_RAZAD_DOZI), f, false);
    BrPlayer* dozi = GetPartner();
    // Razad starts Dozi's half so both begin together, but not if Dozi has already left this
    // state.
    if (dozi != nullptr && IsPartnerInCoop())
        dozi->PlaySpriteAnimation(NoxUnicode(ANIM_COOP_DOZI_RAZAD), !f, false);
}

void BrCharacterStateRazadDoziCoop::DyanamicFrameCoopAnim()
{
    BrCharacter* hero = GetCharacter();
    NoxSpriteAnimationPlayer* player = hero->GetSpriteAnimationPlayer();
    if (player == nullptr || hero->GetType() != BrNames::Hero::DOZI)
        return;
    const unsigned int frame = player->GetCurrentFrameIndex();
    if (frame == SOUND_FRAME)
        hero->PlayBrSound(NoxUnicode(SOUND_COOP_DOZI_RAZAD));
    else if (frame == BERSERK_FRAME)
        hero->EnableBerserk(BERSERK_TIME);
}

void BrCharacterStateRazadDoziCoop::DyanamicEndCoopAnim()
{
    BrCharacterStateHelpers::RequestIdle(GetCharacter());
}

void BrCharacterStateRazadDoziCoop::Exit()
{
    GetCharacter()->SetDepth(m_savedDepth);
    BrCharacterStateCoop::Exit();
}
