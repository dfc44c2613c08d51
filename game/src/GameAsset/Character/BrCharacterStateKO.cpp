/*
 * Keeps a knocked-out character down, invincible and without a shadow, and locks a player's
 * controls. With a life left, it asks for the wake-up state; with none left, a character that
 * vanishes on death lies for a while, blinks and then disappears. Exit undoes these changes,
 * whichever way the state ended.
 */
#include "BrCharacterStateKO.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateWakeUp.h"
#include "BrNames.h"
#include "BrPlayer.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateKO::BrCharacterStateKO(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority), m_BlinkDelay(0.0f), m_VanishTime(0.0f)
{
}

BrCharacterStateKO::~BrCharacterStateKO() = default;

void BrCharacterStateKO::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* character = CharacterOf(this);
    if (auto* hero = dynamic_cast<BrPlayer*>(character))
        hero->SetEnableControls(false);
    character->SetInvincible(INVINCIBLE_TIME, false);
    // Comes before the life count is read below, since the knock-out may cost a life.
    character->KO();
    // A knock-out that left a life (one that cost none, on the last life) still ends with getting up;
    // when the knock-out has asked for it already, this request is dropped.
    if (character->GetCurrentLifeCount() >= 1)
        RequestState(character, new BrCharacterStateWakeUp(character));
    if (character->GetCurrentLifeCount() < 1 && character->GetVanishOnDeath())
    {
        m_BlinkDelay = BLINK_DELAY;
        m_VanishTime = VANISH_TIME;
    }
    else
    {
        // A vanish time of zero switches off the countdown in Update, so the body stays visible.
        m_BlinkDelay = 0.0f;
        m_VanishTime = 0.0f;
    }
    character->PlaySpriteAnimation(character->GetType() + BrNames::ANIM_KO, FacesRight(character), false);
    character->ShowShadow(false);
}

void BrCharacterStateKO::Update(float dt)
{
    BrCharacterState::Update(dt);
    if (m_VanishTime <= 0.0f)
        return;
    BrCharacter* character = CharacterOf(this);
    // Two phases run one after the other: first he lies still for BLINK_DELAY, then he blinks for
    // VANISH_TIME. The update that ends the delay returns here, so vanishing starts counting with
    // the next one.
    if (m_BlinkDelay > 0.0f)
    {
        m_BlinkDelay -= dt;
        if (m_BlinkDelay <= 0.0f)
            character->SetInvincible(INVINCIBLE_TIME, true);
        return;
    }
    m_VanishTime -= dt;
    if (m_VanishTime <= 0.0f)
        character->SetRender(false, true);
}

void BrCharacterStateKO::Exit()
{
    BrCharacter* character = CharacterOf(this);
    // Ending the invincibility also brings back full opacity, which blinking may have left low.
    character->SetInvincible(0.0f, false);
    character->SetRender(true, true);
    character->HideBubble();
    if (auto* hero = dynamic_cast<BrPlayer*>(character))
        hero->SetEnableControls(true);
    character->ShowShadow(true);
}

void BrCharacterStateKO::HandleMessage(NoxMessage*) {}

void BrCharacterStateKO::ProcessInputEvent(NoxInputEvent const&) {}
