/*
 * Runs a strike that must be charged by holding the hit button. Enter starts the opening animation
 * and a countdown, Update drains it while the button stays down, and the swing begins only when it
 * reaches zero. The blow lands later, when the hit animation ends, through a callback that Enter
 * registers and Exit removes; it then asks for idle.
 */
#include "BrCharacterStateDoziSpecialHard.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrReach.h"
#include "NoxSpriteAnimationPlayer.h"

#include <cmath>

using namespace BrNames::Moves;

BrCharacterStateDoziSpecialHard::BrCharacterStateDoziSpecialHard(BrCharacter* hero)
    : BrCharacterStateDoziSpecialHard(hero, 0)
{
}

BrCharacterStateDoziSpecialHard::BrCharacterStateDoziSpecialHard(BrCharacter* hero, int priority)
    : BrCharacterStateSpecial(hero, priority, SPEC_ATT_SND_HARD)
{
}

BrCharacterStateDoziSpecialHard::BrCharacterStateDoziSpecialHard(BrCharacterStateDoziSpecialHard const& other)
    : BrCharacterStateSpecial(other)
{
}

BrCharacterStateDoziSpecialHard&
BrCharacterStateDoziSpecialHard::operator=(BrCharacterStateDoziSpecialHard const& other)
{
    BrCharacterStateSpecial::operator=(other);
    return *this;
}

void BrCharacterStateDoziSpecialHard::Enter()
{
    BrCharacterStateSpecial::Enter();
    BeginSpecial();
    Play(ANIM_DOZI_HARD_START, ANIM_DOZI_HARD_CHARGE);
    m_chargeTime = CHARGE_TIME;
    m_cancelled = false;
    // The callback carries a raw pointer to this state, so Exit has to remove it with the same
    // animation name, function and pointer.
    if (NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(ANIM_DOZI_HARD_HIT), &EndHitAnim, this);
}

void BrCharacterStateDoziSpecialHard::Update(float dt)
{
    BrCharacterStateSpecial::Update(dt);
    // After a cancel or a full charge there is nothing left to poll: the end of the hit animation
    // does the rest.
    if (m_chargeTime <= 0.0f || m_cancelled)
        return;
    m_chargeTime -= dt;
    if (!BrHeroMove::IsActionHeld(GetHero(), ACTION_HIT))
    {
        // Let go before the swing: no swing and no cost, even on the frame the charge runs out.
        m_cancelled = true;
        BrCharacterStateHelpers::RequestIdle(GetCharacter());
        return;
    }
    if (m_chargeTime <= 0.0f)
    {
        // Reached once per Enter, since the guard at the top stops later frames, so the cost is
        // taken a single time.
        PayStamina(BrGameConstants::SPECIAL_HARD_STAMINA);
        Play(ANIM_DOZI_HARD_HIT);
    }
}

void BrCharacterStateDoziSpecialHard::DynamicEndHitAnim()
{
    BrCharacter* hero = GetCharacter();
    BrReach reach(REACH);
    reach.betweenCentroids = true;
    reach.propEdges = false;
    reach.bandGap = DEPTH_GAP;
    reach.spareHeroes = false;
    // One hit for each target collected. The targets are gathered now, at the end of the swing, so
    // what counts is who stands in reach at this moment.
    BrHeroMove::Strike(hero, reach, BrNames::MSG_HIT_DOZI_SPECIAL_HARD, 1);
    BrCharacterStateHelpers::RequestIdle(hero);
}

void BrCharacterStateDoziSpecialHard::EndHitAnim(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStateDoziSpecialHard*>(data)->DynamicEndHitAnim();
}

void BrCharacterStateDoziSpecialHard::Exit()
{
    if (NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(ANIM_DOZI_HARD_HIT), &EndHitAnim, this);
    BrCharacterStateSpecial::Exit();
}
