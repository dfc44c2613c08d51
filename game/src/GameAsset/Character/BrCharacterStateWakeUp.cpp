/*
 * Brings a knocked-out character back to its feet. It waits for GET_UP_DELAY, plays the respawn
 * sound and the get-up animation, and when that animation ends restores hit points and stamina and
 * requests idle. Enemies that get up at once skip the wait and the animation. Until he stands, a
 * player's controls are locked, and the invincibility blinks.
 */
#include "BrCharacterStateWakeUp.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemy.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateWakeUp::BrCharacterStateWakeUp(BrCharacter* owner)
    : BrCharacterState(owner), m_GetUpDelay(0.0f)
{
}

BrCharacterStateWakeUp::~BrCharacterStateWakeUp() = default;

void BrCharacterStateWakeUp::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* character = CharacterOf(this);
    auto* enemy = dynamic_cast<BrEnemy*>(character);
    if (enemy != nullptr && enemy->GetsUpAtOnce())
    {
        StandUp();
        m_GetUpDelay = 0.0f;
        return;
    }
    m_AnimName = character->GetType() + BrNames::ANIM_GET_UP;
    // Registered before the animation starts, which happens in Update once the delay has run out.
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(m_AnimName, &BrCharacterStateWakeUp::EndGetUpCallback, this);
    m_GetUpDelay = GET_UP_DELAY;
    if (auto* hero = dynamic_cast<BrPlayer*>(character))
        hero->SetEnableControls(false);
    character->SetInvincible(m_GetUpDelay * INVINCIBLE_FACTOR, true);
}

void BrCharacterStateWakeUp::Update(float dt)
{
    BrCharacterState::Update(dt);
    // After the delay has run out, updates do nothing more; the end of the animation finishes the
    // state. This also keeps the sound and animation from starting twice.
    if (m_GetUpDelay <= 0.0f)
        return;
    m_GetUpDelay -= dt;
    if (m_GetUpDelay > 0.0f)
        return;
    BrCharacter* character = CharacterOf(this);
    character->PlayBrSound(BrNames::SOUND_RESPAWN);
    character->PlaySpriteAnimation(m_AnimName, FacesRight(character), false);
}

// Shared by the immediate path in Enter and the animation callback. Hit points must be back before
// the character leaves this state, or BrCharacter::Update would force it into a new fall.
void BrCharacterStateWakeUp::StandUp()
{
    BrCharacter* character = CharacterOf(this);
    RequestState(character, new BrCharacterStateIdle(character));
    character->SetCurrentHitPoints(character->GetInitialHitPoints());
    character->SetCurrentStamina(character->GetInitialStamina());
    if (auto* hero = dynamic_cast<BrPlayer*>(character))
        hero->SetEnableControls(true);
    // Replaces what is left of the invincibility from Enter with a fresh spell after getting up.
    character->SetInvincible(INVINCIBLE_AFTER, true);
    character->HideBubble();
}

void BrCharacterStateWakeUp::Exit()
{
    if (NoxSpriteAnimationPlayer* player = CharacterOf(this)->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(m_AnimName, &BrCharacterStateWakeUp::EndGetUpCallback, this);
}

void BrCharacterStateWakeUp::HandleMessage(NoxMessage*) {}

void BrCharacterStateWakeUp::ProcessInputEvent(NoxInputEvent const&) {}

void BrCharacterStateWakeUp::EndGetUpCallback(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrCharacterStateWakeUp*>(state)->StandUp();
}
