/*
 * Dashes the hero along the last hit direction, then plays a closing hit, striking in front all
 * the while. Update uses up m_dashDistanceLeft and switches to the hit animation once it is gone.
 * The end of that animation calls EndHitCallBack, which asks for idle, so no timer ends the move.
 */
#include "BrCharacterStateZeridoSpecialSoft.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrNames::Moves;

BrCharacterStateZeridoSpecialSoft::BrCharacterStateZeridoSpecialSoft(BrCharacter* hero)
    : BrCharacterStateZeridoSpecialSoft(hero, 0)
{
}

BrCharacterStateZeridoSpecialSoft::BrCharacterStateZeridoSpecialSoft(BrCharacter* hero, int priority)
    : BrCharacterStateSpecial(hero, priority, SPEC_ATT_SND_SOFT)
{
}

BrCharacterStateZeridoSpecialSoft::BrCharacterStateZeridoSpecialSoft(
    BrCharacterStateZeridoSpecialSoft const& other)
    : BrCharacterStateSpecial(other)
{
}

BrCharacterStateZeridoSpecialSoft&
BrCharacterStateZeridoSpecialSoft::operator=(BrCharacterStateZeridoSpecialSoft const& other)
{
    BrCharacterStateSpecial::operator=(other);
    return *this;
}

void BrCharacterStateZeridoSpecialSoft::Enter()
{
    BrCharacterStateSpecial::Enter();
    BeginSpecial();
    Play(ANIM_ZERIDO_SOFT_START, ANIM_ZERIDO_SOFT_DASH);
    // Bound to the closing animation, not to the start or the dash, whose ends must not finish the
    // move. Exit removes it with the same arguments.
    if (NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(ANIM_ZERIDO_SOFT_HIT), &EndHitCallBack, this);
    m_dashDistanceLeft = DASH_DISTANCE;
    m_dashSpeed = DASH_SPEED;
    m_hitCharacters.Clear();
    m_ticker.Reset();
    PayStamina(BrGameConstants::SPECIAL_SOFT_STAMINA);
    GetCharacter()->PlayBrSound(NoxUnicode(SOUND_ZERIDO_SPECIAL1));
}

void BrCharacterStateZeridoSpecialSoft::Update(float dt)
{
    BrCharacterStateSpecial::Update(dt);
    BrCharacter* hero = GetCharacter();
    if (m_dashDistanceLeft <= 0.0f)
        Play(ANIM_ZERIDO_SOFT_HIT);
    else
    {
        hero->SetPosition(hero->GetPosition() + hero->GetLastHitDirection() * (m_dashSpeed * dt));
        // Blockers first, view second: the clamp has the last word on where the hero stands.
        BrHeroMove::PushOutOfBlockers(hero);
        BrHeroMove::ClampToView(hero);
        // Counts the distance intended, not the distance covered, so a hero held up by a blocker
        // still finishes the dash. At speed 800 and dt = 0.01, 8 units go per frame whatever the
        // real movement.
        m_dashDistanceLeft -= dt * m_dashSpeed;
    }
    // Runs after the move, so it strikes from the new position, and in the closing hit as well as
    // in the dash. Both share one hit list, emptied only in Enter.
    BrHeroMove::SweepFront(hero, HitSpecialSoft, BrNames::MSG_HIT_SPECIAL_SOFT, &m_hitCharacters,
                           m_ticker.Advance(dt));
}

void BrCharacterStateZeridoSpecialSoft::Exit()
{
    BrCharacterStateSpecial::Exit();
    if (NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(ANIM_ZERIDO_SOFT_HIT), &EndHitCallBack, this);
}

void BrCharacterStateZeridoSpecialSoft::EndHitCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    BrCharacterStateHelpers::RequestIdle(
        static_cast<BrCharacterStateZeridoSpecialSoft*>(data)->GetCharacter());
}
