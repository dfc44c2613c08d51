/*
 * Walks the fox with pauses built into the animation: he stands still during a fixed range of
 * frames and is pushed out of obstacles in the others. The walking sound lasts from Enter to Exit.
 */
#include "BrCharacterStateTFoxWalk.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateWalk.h"
#include "BrTFoxNames.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateTFoxWalk::BrCharacterStateTFoxWalk(BrCharacter* character)
    : BrCharacterStateTFoxWalk(character, 0)
{
}

BrCharacterStateTFoxWalk::BrCharacterStateTFoxWalk(BrCharacter* character, int priority)
    : BrCharacterState(character, priority)
{
}

BrCharacterStateTFoxWalk::~BrCharacterStateTFoxWalk() = default;

void BrCharacterStateTFoxWalk::Enter()
{
    BrCharacterState::Enter();
    CharacterOf(this)->PlayBrSound(NoxUnicode(BrNames::TFox::SOUND_WALK));
}

void BrCharacterStateTFoxWalk::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* fox = CharacterOf(this);
    // Asked for on each update so that the mirror follows his facing while he steers.
    fox->PlaySpriteAnimation(NoxUnicode(BrNames::TFox::ANIM_WALK), FacesRight(fox), false);
    NoxSpriteAnimationPlayer* player = fox->GetSpriteAnimationPlayer();
    // Without an animation player the walk is treated as being at frame 0.
    const unsigned int frame = player != nullptr ? player->GetCurrentFrameIndex() : 0;
    // Both end frames belong to the pause. The push-out is skipped while he stands.
    if (frame >= PAUSE_FIRST_FRAME && frame <= PAUSE_LAST_FRAME)
        StandStill(fox, dt);
    else if (fox->GetCollisionBlock())
        BrCharacterStateWalk::PushOut(fox);
}

void BrCharacterStateTFoxWalk::Exit()
{
    CharacterOf(this)->StopBrSound(NoxUnicode(BrNames::TFox::SOUND_WALK));
}
