/*
 * Holds a hero in a FratBoy's grip for as long as the state lasts. Enter records the hero on the
 * FratBoy and starts the hold animation, Update draws the FratBoy onto the hero's position, and
 * Exit clears the record. In between, messages run or freeze the animation as the hero shakes or
 * rests.
 */
#include "BrCharacterStateFratBoyGrab.h"

#include "BrCharacterStateHelpers.h"
#include "BrFratBoy.h"
#include "BrFratBoyNames.h"
#include "BrPlayer.h"
#include "NoxMessage.h"
#include "NoxSpriteAnimationPlayer.h"

BrCharacterStateFratBoyGrab::BrCharacterStateFratBoyGrab(BrCharacter* fratBoy, BrPlayer* hero)
    : BrCharacterState(fratBoy), m_Hero(hero)
{
}

BrCharacterStateFratBoyGrab::BrCharacterStateFratBoyGrab(BrCharacter* fratBoy, BrPlayer* hero, int priority)
    : BrCharacterState(fratBoy, priority), m_Hero(hero)
{
}

BrCharacterStateFratBoyGrab::~BrCharacterStateFratBoyGrab() = default;

BrPlayer* BrCharacterStateFratBoyGrab::GetHero() const
{
    return m_Hero.GetAs<BrPlayer>();
}

void BrCharacterStateFratBoyGrab::Enter()
{
    BrCharacterState::Enter();
    auto* fratBoy = static_cast<BrFratBoy*>(GetCharacter());
    BrPlayer* hero = GetHero();
    // Recorded before the null check, so a hero who is already gone overwrites an earlier hold
    // with null.
    fratBoy->SetGrabbedPlayer(hero);
    if (hero == nullptr)
        return;
    fratBoy->PlaySpriteAnimation(fratBoy->GetType() + NoxUnicode("_") + hero->GetType() +
                                     NoxUnicode(BrNames::FratBoy::ANIM_HOLD_SUFFIX),
                                 false, false);
    if (NoxSpriteAnimationPlayer* player = fratBoy->GetSpriteAnimationPlayer())
    {
        player->SetIsPlaying(true);
        player->SetCurrentFrame(0);
    }
}

void BrCharacterStateFratBoyGrab::Update(float dt)
{
    BrCharacterState::Update(dt);
    // Drawn holding him from behind, on the hero's own place: he draws in onto it.
    if (BrPlayer* hero = GetHero())
        BrCharacterStateHelpers::DrawIn(GetCharacter(), hero->GetPosition(), dt);
}

void BrCharacterStateFratBoyGrab::HandleMessage(NoxMessage* message)
{
    // Both messages act on the sprite player alone, so without one there is nothing to do.
    NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer();
    if (player == nullptr)
        return;
    if (message->GetMessage() == BrNames::FratBoy::MSG_SHAKE)
        player->SetIsPlaying(true);
    else if (message->GetMessage() == BrNames::FratBoy::MSG_NO_SHAKE)
    {
        // Freezes on the first frame, so the next shake starts the animation from its beginning.
        player->SetIsPlaying(false);
        player->SetCurrentFrame(0);
    }
}

void BrCharacterStateFratBoyGrab::Exit()
{
    // A rest message may have left the player paused, and the next state's animation would inherit
    // that.
    if (NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer())
        player->SetIsPlaying(true);
    static_cast<BrFratBoy*>(GetCharacter())->SetGrabbedPlayer(nullptr);
}
