/*
 * Gives the burning money throw its look and sound: on entry Davaze turns to the nearest hero and
 * starts the fire sounds and the animation, and on exit the sounds are closed. The patches come
 * from the AI state, which watches the frames of this same animation.
 */
#include "BrCharacterStateDavazeBurningMoney.h"

#include "BrCharacterStateHelpers.h"
#include "BrDavazeNames.h"
#include "BrEnemy.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"

BrCharacterStateDavazeBurningMoney::BrCharacterStateDavazeBurningMoney(BrCharacter* davaze, int priority)
    : BrCharacterState(davaze, priority)
{
}

BrCharacterStateDavazeBurningMoney::~BrCharacterStateDavazeBurningMoney() = default;

void BrCharacterStateDavazeBurningMoney::Enter()
{
    BrCharacterState::Enter();
    auto* davaze = static_cast<BrEnemy*>(GetCharacter());
    davaze->QueueBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_START),
                         NoxUnicode(BrNames::Davaze::SOUND_FIRE_LOOP));
    // With no hero in the game (an editor's scene) he keeps his heading.
    BrPlayer* nearest = davaze->ComputeClosestPlayer();
    const NoxVector3D towards =
        nearest != nullptr ? BrEnemyRoster::DirectionTo(davaze, nearest) : NoxVector3D();
    // A zero vector is no heading, so the old one is kept.
    if (towards.LengthSquared() > 0.0f)
        davaze->SetDirection(towards);
    // Comes after the turn, because FacesRight chooses the side from the heading he has by now.
    davaze->PlaySpriteAnimation(NoxUnicode(BrNames::Davaze::ANIM_BURNING_MONEY),
                                BrCharacterStateHelpers::FacesRight(davaze), false);
}

void BrCharacterStateDavazeBurningMoney::Update(float dt)
{
    BrCharacterState::Update(dt);
}

void BrCharacterStateDavazeBurningMoney::Exit()
{
    BrCharacter* davaze = GetCharacter();
    davaze->StopBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_START));
    davaze->StopBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_LOOP));
    davaze->PlayBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_STOP));
}
