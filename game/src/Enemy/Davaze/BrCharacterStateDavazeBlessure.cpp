#include "BrCharacterStateDavazeBlessure.h"

#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrDavaze.h"
#include "BrDavazeNames.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"

BrCharacterStateDavazeBlessure::BrCharacterStateDavazeBlessure(BrCharacter* davaze, int priority)
    : BrCharacterState(davaze, priority)
{
}

BrCharacterStateDavazeBlessure::~BrCharacterStateDavazeBlessure() = default;

void BrCharacterStateDavazeBlessure::Enter()
{
    BrCharacterState::Enter();
    auto* davaze = static_cast<BrDavaze*>(GetCharacter());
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
    if (animations == nullptr || animations->GetCurrentFrameIndex() < FIRST_BURN_FRAME)
        return;
    BrWorld& world = davaze->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player == nullptr || player->IsKo() || HasBurned(player))
            continue;
        // A hero out of reach or invincible now is tried again at the next update.
        if (BrEnemyRoster::DistanceTo(davaze, player) < BURN_REACH && !player->GetInvincible() &&
            world.IsDamageOn())
        {
            world.Send(davaze, player, BrNames::MSG_HIT4);
            m_Burned.emplace_back(player);
        }
    }
}

void BrCharacterStateDavazeBlessure::Exit()
{
    BrCharacter* davaze = GetCharacter();
    davaze->SetInvincible(0.0f, false);
    if (NoxSpriteAnimationPlayer* animations = davaze->GetSpriteAnimationPlayer())
        animations->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Davaze::ANIM_WOUND), &EndAnimCallBack,
                                                 this);
    davaze->StopBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_START));
    davaze->StopBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_LOOP));
    davaze->PlayBrSound(NoxUnicode(BrNames::Davaze::SOUND_FIRE_STOP));
}

void BrCharacterStateDavazeBlessure::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    BrCharacterStateHelpers::RequestIdle(static_cast<BrCharacterStateDavazeBlessure*>(state)->GetCharacter());
}
