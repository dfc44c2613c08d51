/*
 * Charges while the hit action is held, then strikes once on both sides and sends two effects
 * outwards. Control passes through three stages: Update counts the charge down and starts the hit
 * animation, the end of that animation calls DynamicEndHitAnim for the strike, and later updates
 * move and scale the effects until their time is up. m_chargeTimeLeft and m_impactDone tell the
 * stages apart. Enter creates the effects and registers the callback; Exit undoes both.
 */
#include "BrCharacterStateZeridoSpecialHard.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "NoxSpriteAnimationPlayer.h"

#include <cmath>
#include <limits>

using namespace BrNames::Moves;

BrCharacterStateZeridoSpecialHard::BrCharacterStateZeridoSpecialHard(BrCharacter* hero)
    : BrCharacterStateZeridoSpecialHard(hero, 0)
{
}

BrCharacterStateZeridoSpecialHard::BrCharacterStateZeridoSpecialHard(BrCharacter* hero, int priority)
    : BrCharacterStateSpecial(hero, priority, SPEC_ATT_SND_HARD)
{
}

BrCharacterStateZeridoSpecialHard::BrCharacterStateZeridoSpecialHard(
    BrCharacterStateZeridoSpecialHard const& other)
    : BrCharacterStateSpecial(other)
{
}

// Assigns through the base alone. Enter creates the effects and sets the timers and flags afresh,
// so a state needs its Enter before Update.
BrCharacterStateZeridoSpecialHard&
BrCharacterStateZeridoSpecialHard::operator=(BrCharacterStateZeridoSpecialHard const& other)
{
    BrCharacterStateSpecial::operator=(other);
    return *this;
}

// The cast yields null when the handle gives no object or one of another class, so callers test
// the result each time.
BrGameAsset* BrCharacterStateZeridoSpecialHard::GetFrontFx() const
{
    return dynamic_cast<BrGameAsset*>(m_frontFx.Get());
}

BrGameAsset* BrCharacterStateZeridoSpecialHard::GetBackFx() const
{
    return dynamic_cast<BrGameAsset*>(m_backFx.Get());
}

void BrCharacterStateZeridoSpecialHard::Enter()
{
    BrCharacterStateSpecial::Enter();
    BrCharacter* hero = GetCharacter();
    BeginSpecial();
    Play(ANIM_ZERIDO_HARD_CHARGE);
    m_frontFx = BrHeroMove::CreateEffect(hero);
    m_backFx = BrHeroMove::CreateEffect(hero);
    m_chargeTimeLeft = CHARGE_TIME;
    m_fxDuration = FX_DURATION;
    m_fxTime = 0.0f;
    m_fxSpeed = 0.0f;
    m_impactDone = false;
    m_paid = false;
    // The callback keeps a bare pointer to this state, so Exit has to remove it with the same
    // name, function and pointer.
    if (NoxSpriteAnimationPlayer* player = hero->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(ANIM_ZERIDO_HARD_HIT_START), &EndHitAnim, this);
    hero->PlayBrSound(NoxUnicode(SOUND_ZERIDO_SPECIAL2));
}

void BrCharacterStateZeridoSpecialHard::Update(float dt)
{
    BrCharacterStateSpecial::Update(dt);
    BrCharacter* hero = GetCharacter();
    if (m_chargeTimeLeft > 0.0f)
    {
        m_chargeTimeLeft -= dt;
        // Letting go early ends the move without the strike and without paying, as stamina is
        // taken only after the effects have run. Tested before the countdown, so a release in the
        // very frame the charge completes still cancels.
        if (!BrHeroMove::IsActionHeld(GetHero(), ACTION_HIT))
        {
            BrCharacterStateHelpers::RequestIdle(hero);
            return;
        }
        // Reached once per charge: from the next frame on m_chargeTimeLeft is no longer above zero
        // and the outer branch is skipped.
        if (m_chargeTimeLeft <= 0.0f)
        {
            const bool right = BrCharacterStateHelpers::StrikesRight(hero);
            Play(ANIM_ZERIDO_HARD_HIT_START, ANIM_ZERIDO_HARD_HIT_DURING);
            NoxUnicode fx(ANIM_ZERIDO_HARD_FX);
            // The two effects get opposite flags, so that they face away from each other.
            if (BrGameAsset* front = GetFrontFx())
                front->PlaySpriteAnimation(fx, !right, false);
            if (BrGameAsset* back = GetBackFx())
                back->PlaySpriteAnimation(fx, right, false);
        }
        return;
    }
    BrGameAsset* front = GetFrontFx();
    BrGameAsset* back = GetBackFx();
    // Between the end of the charge and the end of the hit animation there is nothing to move yet.
    if (!m_impactDone || front == nullptr || !front->GetRender())
        return;
    m_fxTime += dt;
    const float direction = hero->GetLastHitDirection().GetX();
    NoxVector3D position = front->GetPosition();
    position.SetX(position.GetX() + dt * m_fxSpeed * direction);
    front->SetPosition(position);
    // Size grows with the distance from zero: at X = 50 or less it is 0, at 175 it is 0.5 and at
    // 300 it is 1. The back effect mirrors the front one and reuses its scale.
    float scale = (std::fabs(position.GetX()) - 50.0f) * 0.004f;
    if (scale < 0.0f)
        scale = 0.0f;
    front->SetScale(NoxVector3D(scale, scale, 1.0f));
    if (back != nullptr)
    {
        NoxVector3D backPosition = back->GetPosition();
        backPosition.SetX(backPosition.GetX() - dt * m_fxSpeed * direction);
        back->SetPosition(backPosition);
        back->SetScale(NoxVector3D(scale, scale, 1.0f));
    }
    // Raised after the move, so a frame travels at the speed reached before it. With dt = 0.01 the
    // speeds are 100, 200, 300 and the front effect goes from 50 to 51, 53 and 56 for a direction
    // of 1.
    m_fxSpeed += dt * 10000.0f;
    if (m_fxTime >= m_fxDuration && !m_paid)
    {
        // Paid once, although the idle request may wait behind another for a frame.
        m_paid = true;
        BrCharacterStateHelpers::RequestIdle(hero);
        PayStamina(BrGameConstants::SPECIAL_HARD_STAMINA);
    }
}

void BrCharacterStateZeridoSpecialHard::DynamicEndHitAnim()
{
    // The strike lands once per Enter, even if the animation end is reported again.
    if (m_impactDone)
        return;
    m_impactDone = true;
    BrCharacter* hero = GetCharacter();
    // Both sides, every band.
    BrReach reach(REACH);
    reach.betweenCentroids = true;
    reach.propEdges = false;
    reach.bandGap = std::numeric_limits<float>::infinity();
    reach.side = BrReach::Side::Any;
    reach.spareHeroes = false;
    BrHeroMove::Strike(hero, reach, BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD, 1);
    const float direction = hero->GetLastHitDirection().GetX();
    BrGameAsset* fx[2] = {GetFrontFx(), GetBackFx()};
    for (int i = 0; i < 2; ++i)
    {
        if (fx[i] == nullptr)
            continue;
        // Effects become visible only at the impact, placed 50 to either side, the distance at
        // which the scale formula in Update starts from zero.
        fx[i]->SetRender(true, true);
        fx[i]->SetScale(NoxVector3D(0.1f, 0.1f, 1.0f));
        fx[i]->SetPosition(NoxVector3D((i == 0 ? 50.0f : -50.0f) * direction, -100.0f, 0.0f));
    }
    m_fxTime = 0.0f;
    m_fxSpeed = 100.0f;
}

// Static so that it can serve as a plain callback; data is the state that Enter registered.
void BrCharacterStateZeridoSpecialHard::EndHitAnim(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStateZeridoSpecialHard*>(data)->DynamicEndHitAnim();
}

void BrCharacterStateZeridoSpecialHard::Exit()
{
    BrCharacter* hero = GetCharacter();
    BrHeroMove::DeleteEffect(hero, m_frontFx);
    BrHeroMove::DeleteEffect(hero, m_backFx);
    if (NoxSpriteAnimationPlayer* player = hero->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(ANIM_ZERIDO_HARD_HIT_START), &EndHitAnim, this);
    BrCharacterStateSpecial::Exit();
}
