/*
 * Holds a hurt character in its pain animation for PAIN_TIME and then sends it back to idle. A
 * player also cries out, loses the weapon in hand and may hold the scrolling. A character hurt
 * above the ground is sent on to a fall instead. ResetPainTime lets a new blow prolong the pain
 * without entering the state again.
 */
#include "BrCharacterStateInPain.h"

#include "BrCharacter.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateInPain::BrCharacterStateInPain(BrCharacter* owner) : BrCharacterStateInPain(owner, 0) {}

BrCharacterStateInPain::BrCharacterStateInPain(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority), m_SkipNextAdvance(true)
{
}

BrCharacterStateInPain::~BrCharacterStateInPain() = default;

void BrCharacterStateInPain::Enter()
{
    BrCharacterState::Enter();
    m_PainTimer.SetTimeLimit(PAIN_TIME);
    m_PainTimer.Restart();
    m_SkipNextAdvance = true;
    BrCharacter* character = CharacterOf(this);
    if (auto* hero = dynamic_cast<BrPlayer*>(character))
    {
        PlayPainSound(PAIN_SND_VOICE);
        if (hero->GetWeaponID() != 0)
            DropWeaponAtCentroid(hero);
        BrWorld& world = hero->GetWorld();
        BrPlayer* first = world.PlayerAt(0);
        // Scrolling is held for player 0, or for another player once player 0 is knocked out.
        // Without a player 0 in the world, the index alone decides.
        const bool leading = hero->GetPlayerIndex() == 0 || (first != nullptr && first->IsKo());
        if (leading && !world.IsAutoScrolling())
            world.HoldScrolling();
    }
    if (character->GetGroundOffset() > 0.0f)
        RequestState(character, new BrCharacterStateFall(character, false, false));
}

void BrCharacterStateInPain::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* character = CharacterOf(this);
    character->PlaySpriteAnimation(character->GetType() + "_" + GetWeaponType(character) + BrNames::ANIM_PAIN,
                                   FacesRight(character), false);
    StandStill(character, dt);
    // The first update after a start or reset does not count towards the pain, so the full
    // PAIN_TIME runs from the update after it.
    if (m_SkipNextAdvance)
        m_SkipNextAdvance = false;
    else
        m_PainTimer.Update(dt);
    if (!m_PainTimer.IsRunning())
        RequestState(character, new BrCharacterStateIdle(character));
}

void BrCharacterStateInPain::Exit()
{
    m_PainTimer.Stop();
}

// Restarts the time alone: the pain sound and the weapon drop belong to Enter and are not
// repeated.
void BrCharacterStateInPain::ResetPainTime()
{
    m_PainTimer.Restart();
    m_SkipNextAdvance = true;
}

void BrCharacterStateInPain::HandleMessage(NoxMessage*) {}

void BrCharacterStateInPain::ProcessInputEvent(NoxInputEvent const&) {}
