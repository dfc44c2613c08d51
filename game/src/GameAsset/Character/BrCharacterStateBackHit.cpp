/*
 * A single blow for which the character stands still, turning round as it ends. Enter starts the
 * animation and registers two callbacks; the strike is tried once, on the hit frame, from either
 * Update or FrameStartedCallBack, whichever sees that frame first. m_HitTested is shared by both
 * paths and stops a second attempt. When the animation ends the character goes on to walk or idle,
 * and Exit removes the callbacks and applies the direction chosen in Enter.
 */
#include "BrCharacterStateBackHit.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"

BrCharacterStateBackHit::BrCharacterStateBackHit(BrCharacter* character)
    : BrCharacterState(character), m_HasHit(false), m_HitTested(false)
{
}

BrCharacterStateBackHit::BrCharacterStateBackHit(BrCharacterStateBackHit const& other)
    : BrCharacterState(other), m_HasHit(other.m_HasHit), m_HitTested(other.m_HitTested)
{
}

BrCharacterStateBackHit& BrCharacterStateBackHit::operator=(BrCharacterStateBackHit const& other)
{
    BrCharacterState::operator=(other);
    m_HasHit = other.m_HasHit;
    m_HitTested = other.m_HitTested;
    return *this;
}

BrCharacterStateBackHit::~BrCharacterStateBackHit() = default;

void BrCharacterStateBackHit::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* character = GetCharacter();
    bool const hero = dynamic_cast<BrPlayer*>(character) != nullptr;
    // Kept in a member because Exit needs the same name to remove the callbacks.
    m_AnimationName = character->GetType() + BrNames::ANIMATION_SUFFIX_BACK_HIT;
    // The direction to turn to is fixed now and applied in Exit: with a direction x of 1 it is -1
    // and the picture is not mirrored. An x of 0 or less takes the other branch, giving 1 and a
    // mirrored picture.
    if (character->GetDirection().GetX() > 0.0f)
    {
        character->SetLastHitDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
        character->PlaySpriteAnimation(m_AnimationName, false, false);
    }
    else
    {
        character->SetLastHitDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
        character->PlaySpriteAnimation(m_AnimationName, true, false);
    }
    character->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
    {
        // Both callbacks receive this state as a raw pointer, so they have to be removed in Exit;
        // left behind, the player would call into a state no longer in use.
        player->AddAnimationEndedCallback(m_AnimationName, &EndAnimCallBack, this);
        player->AddAnimationFrameStartedCallback(m_AnimationName, &FrameStartedCallBack, this);
    }
    // Cleared on every entry, so a state that is entered again can strike again.
    m_HasHit = false;
    m_HitTested = false;
    // Only a hero has the sound, holds the scrolling and warns enemies, the last with the same
    // range that TryHit will use.
    if (hero)
    {
        PlayAirAttackSound();
        character->GetWorld().HoldScrolling();
        BrCharacterStateHelpers::WarnEnemiesOfBlow(character, character->GetHitRange(HitBack));
    }
}

void BrCharacterStateBackHit::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* character = GetCharacter();
    character->SetPosition(character->GetPosition() - character->GetVelocity() * dt);
    // Once the attempt is made, later updates on the same frame must not strike again.
    if (m_HitTested || m_HasHit)
        return;
    NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer();
    if (player == nullptr ||
        player->GetCurrentFrameIndex() != static_cast<unsigned int>(character->GetHitFrame(HitBack)))
        return;
    TryHit();
}

// A long frame may carry the animation past the back hit's frame before Update sees it; the player
// reports every frame it passes, so the attempt is made there.
void BrCharacterStateBackHit::FrameStartedCallBack(NoxSpriteAnimationPlayer* player, void* data)
{
    BrCharacterStateBackHit* state = static_cast<BrCharacterStateBackHit*>(data);
    BrCharacter* character = state->GetCharacter();
    // Update may already have struck on this frame, so the same flags are tested here.
    if (state->m_HitTested || state->m_HasHit)
        return;
    if (player->GetCurrentFrameIndex() == static_cast<unsigned int>(character->GetHitFrame(HitBack)))
        state->TryHit();
}

// Sends the hit message to everyone the reach collects: three targets get three messages. With no
// target the miss sound plays instead, once, because the attempt counts as made either way.
void BrCharacterStateBackHit::TryHit()
{
    BrCharacter* character = GetCharacter();
    // It strikes the side the hero faced as it began, whose opposite its last hit direction names.
    BrReach reach(character->GetHitRange(HitBack));
    reach.side = BrReach::Side::Back;
    reach.groundOnly = true;
    std::vector<NoxGameAsset*> struck;
    reach.Collect(character, struck);
    for (NoxGameAsset* target : struck)
    {
        character->GetWorld().Send(character, target, BrNames::MSG_HIT_BACK);
        m_HasHit = true;
    }
    // Set whether or not anyone was struck; m_HasHit alone would let a miss be tried and sounded
    // again on the next update.
    m_HitTested = true;
    if (!m_HasHit)
        character->PlayBrSound(BrNames::SOUND_WHIFF);
}

void BrCharacterStateBackHit::Exit()
{
    BrCharacter* character = GetCharacter();
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
    {
        // Name, function and data must match those given in Enter for the right entries to go.
        player->RemoveAnimationEndedCallback(m_AnimationName, &EndAnimCallBack, this);
        player->RemoveAnimationFrameStartedCallback(m_AnimationName, &FrameStartedCallBack, this);
    }
    // The turn waits until here, so during the blow the direction is still the one it began with
    // unless something else changes it.
    character->SetDirection(character->GetLastHitDirection());
    character->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
}

// Messages and input that reach this state are dropped; nothing in it answers them.
void BrCharacterStateBackHit::HandleMessage(NoxMessage*) {}

void BrCharacterStateBackHit::ProcessInputEvent(NoxInputEvent const&) {}

void BrCharacterStateBackHit::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    BrCharacterStateBackHit* state = static_cast<BrCharacterStateBackHit*>(data);
    BrCharacter* character = state->GetCharacter();
    // Read before the change of state, so it is not yet the turned direction from Exit. Only an x
    // of exactly 0 leads to idle.
    if (character->GetDirection().GetX() == 0.0f)
        character->GetStateMachine()->ChangeState(new BrCharacterStateIdle(character));
    else
        character->GetStateMachine()->ChangeState(new BrCharacterStateWalk(character));
}
