/*
 * Plays Davaze's wound, during which he is invincible and sets fire to the heroes near him. Enter
 * clears the hit count that led here and raises the wound flag that the decide state reads. From a
 * given frame on, Update hits each hero in reach at most once. The end of the animation requests
 * idle, and Exit drops the invincibility and the fire sounds.
 */
#include "BrCharacterStateDavazeBlessure.h"

#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrDavaze.h"
#include "BrDavazeNames.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"

#include <limits>

BrCharacterStateDavazeBlessure::BrCharacterStateDavazeBlessure(BrCharacter* davaze, int priority)
    : BrCharacterState(davaze, priority)
{
}

BrCharacterStateDavazeBlessure::~BrCharacterStateDavazeBlessure() = default;

void BrCharacterStateDavazeBlessure::Enter()
{
    BrCharacterState::Enter();
    auto* davaze = static_cast<BrDavaze*>(GetCharacter());
    // Reset here and not where the hits are counted, so a wound request that is refused keeps its
    // count.
    davaze->SetHitCount(0);
    davaze->SetBlessure(true);
    davaze->PlaySpriteAnimation(NoxUnicode(BrNames::Davaze::ANIM_WOUND),
                                BrCharacterStateHelpers::FacesRight(davaze), false);
    davaze->SetInvincible(INVINCIBILITY, false);
    if (NoxSpriteAnimationPlayer* animations = davaze->GetSpriteAnimationPlayer())
        animations->AddAnimationEndedCallback(NoxUnicode(BrNames::Davaze::ANIM_WOUND), &EndAnimCallBack,
                                              this);
    davaze->QueueBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_START),
                         NoxUnicode(BrNames::Davaze::SOUND_FIRE_LOOP));
}

// A handle whose player has left the game gives null and so matches nobody.
bool BrCharacterStateDavazeBlessure::HasBurned(BrPlayer const* player) const
{
    for (NoxGameAssetHandle const& burned : m_Burned)
        if (burned.Get() == player)
            return true;
    return false;
}

void BrCharacterStateDavazeBlessure::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* davaze = GetCharacter();
    NoxSpriteAnimationPlayer* animations = davaze->GetSpriteAnimationPlayer();
    // Frames before FIRST_BURN_FRAME burn nobody; without an animation player there is no frame to
    // test, so nobody burns at all.
    if (animations == nullptr || animations->GetCurrentFrameIndex() < FIRST_BURN_FRAME)
        return;
    // Whoever is near him on any band catches fire, standing, lying or in the air.
    BrReach near = BrEnemyRoster::LineReach(BURN_REACH);
    // An infinite gap lifts the limit on bands, while the distance given by BURN_REACH still
    // applies.
    near.bandGap = std::numeric_limits<float>::infinity();
    BrWorld& world = davaze->GetWorld();
    for (BrPlayer* player : BrEnemyRoster::PlayersInReach(static_cast<BrDavaze*>(davaze), near))
    {
        // A hero invincible now is tried again at the next update.
        if (player->IsKo() || HasBurned(player) || player->GetInvincible() || !world.IsDamageOn())
            continue;
        world.Send(davaze, player, BrNames::MSG_HIT4);
        // Marked together with the hit, so later updates of this wound skip him. Heroes passed
        // over above stay unmarked and can still burn.
        m_Burned.emplace_back(player);
    }
}

void BrCharacterStateDavazeBlessure::Exit()
{
    BrCharacter* davaze = GetCharacter();
    davaze->SetInvincible(0.0f, false);
    if (NoxSpriteAnimationPlayer* animations = davaze->GetSpriteAnimationPlayer())
        animations->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Davaze::ANIM_WOUND), &EndAnimCallBack,
                                                 this);
    // The start sound may still be playing or may have given way to the loop, so both are stopped.
    davaze->StopBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_START));
    davaze->StopBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_LOOP));
    davaze->PlayBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_STOP));
}

void BrCharacterStateDavazeBlessure::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    BrCharacterStateHelpers::RequestIdle(static_cast<BrCharacterStateDavazeBlessure*>(state)->GetCharacter());
}
