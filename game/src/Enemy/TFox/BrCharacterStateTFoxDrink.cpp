/*
 * Plays the drink animation once the fox has reached his spot and requests idle when it ends. The
 * drink AI listens for the end of the same animation with a callback of its own and goes back to
 * deciding, so both layers leave the drink together.
 */
#include "BrCharacterStateTFoxDrink.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrTFox.h"
#include "BrTFoxNames.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateTFoxDrink::BrCharacterStateTFoxDrink(BrCharacter* character) : BrCharacterState(character, 0)
{
}

BrCharacterStateTFoxDrink::~BrCharacterStateTFoxDrink() = default;

void BrCharacterStateTFoxDrink::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* fox = CharacterOf(this);
    fox->PlaySpriteAnimation(NoxUnicode(BrNames::TFox::ANIM_DRINK), FacesRight(fox), false);
    // With no animation player there is no callback, and this state then does not request idle by
    // itself.
    if (NoxSpriteAnimationPlayer* player = fox->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_DRINK), EndDrinkCallBack, this);
}

void BrCharacterStateTFoxDrink::Exit()
{
    // Taken off on each exit, as an interrupted drink would otherwise leave the player with a
    // pointer to this state.
    if (NoxSpriteAnimationPlayer* player = CharacterOf(this)->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_DRINK), EndDrinkCallBack, this);
}

void BrCharacterStateTFoxDrink::EndDrinkCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    auto* fox = static_cast<BrTFox*>(CharacterOf(static_cast<BrCharacterStateTFoxDrink*>(data)));
    fox->RequestCharacterState(new BrCharacterStateIdle(fox));
}
