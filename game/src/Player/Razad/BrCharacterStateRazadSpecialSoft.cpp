/*
 * Launches the hero along an arc to the left or right and strikes in front during the first frames
 * of the launch animation. Enter picks the side, starts the arc, pays the stamina and empties the
 * hit list and ticker. Update steps the arc on every frame but sweeps only inside the strike
 * window.
 */
#include "BrCharacterStateRazadSpecialSoft.h"

#include "BrCharacter.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrNames::Moves;

BrCharacterStateRazadSpecialSoft::BrCharacterStateRazadSpecialSoft(BrCharacter* hero)
    : BrCharacterStateRazadSpecialSoft(hero, 0)
{
}

BrCharacterStateRazadSpecialSoft::BrCharacterStateRazadSpecialSoft(BrCharacter* hero, int priority)
    : BrCharacterStateSpecial(hero, priority, SPEC_ATT_SND_SOFT)
{
}

BrCharacterStateRazadSpecialSoft::BrCharacterStateRazadSpecialSoft(
    BrCharacterStateRazadSpecialSoft const& other)
    : BrCharacterStateSpecial(other)
{
}

BrCharacterStateRazadSpecialSoft&
BrCharacterStateRazadSpecialSoft::operator=(BrCharacterStateRazadSpecialSoft const& other)
{
    BrCharacterStateSpecial::operator=(other);
    return *this;
}

void BrCharacterStateRazadSpecialSoft::Enter()
{
    BrCharacterStateSpecial::Enter();
    const bool right = BeginSpecial();
    StartArc(right ? ANGLE_RIGHT : ANGLE_LEFT, LAUNCH_SPEED);
    Play(ANIM_RAZAD_SOFT, ANIM_RAZAD_SOFT_END);
    PayStamina(BrGameConstants::SPECIAL_SOFT_STAMINA);
    GetCharacter()->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    // The list lasts for one use of the move; entries left from the last use would carry over into
    // this one.
    m_hitCharacters.Clear();
    m_ticker.Reset();
}

void BrCharacterStateRazadSpecialSoft::Update(float dt)
{
    BrCharacterStateSpecial::Update(dt);
    StepArc(false);
    // Advanced on every frame, even outside the strike window, so the ticker follows the age of
    // the move and not the animation.
    const unsigned int ticks = m_ticker.Advance(dt);
    NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer();
    NoxSpriteAnimation* animation = player != nullptr ? player->GetSpriteAnimation() : nullptr;
    // A non-null animation implies a non-null player, which is why player is used here without a
    // test of its own. Once the end animation has taken over, the name no longer matches and the
    // strikes stop.
    if (animation != nullptr && animation->HasName(NoxUnicode(ANIM_RAZAD_SOFT)) &&
        player->GetCurrentFrameIndex() < STRIKE_FRAMES)
        BrHeroMove::SweepFront(GetCharacter(), HitSpecialSoft, BrNames::MSG_HIT_SPECIAL_SOFT,
                               &m_hitCharacters, ticks);
}
