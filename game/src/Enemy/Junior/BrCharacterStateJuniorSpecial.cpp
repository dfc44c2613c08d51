/*
 * Plays Junior's special attack against one held player. The first Update starts the animation,
 * and its callbacks do the rest: striking frames send the hit, and the end requests
 * BrAIStateJuniorEvade and starts the wait before the next special hit. m_AnimName doubles as the
 * started flag: while it is empty, nothing has been played and no callback is registered.
 */
#include "BrCharacterStateJuniorSpecial.h"

#include "BrAIStateJuniorEvade.h"
#include "BrCharacterStateHelpers.h"
#include "BrJunior.h"
#include "BrJuniorNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <iterator>

BrCharacterStateJuniorSpecial::BrCharacterStateJuniorSpecial(BrCharacter* junior, BrPlayer* target)
    : BrCharacterState(junior, 0), m_Target(target)
{
}

BrCharacterStateJuniorSpecial::~BrCharacterStateJuniorSpecial() = default;

// The target is kept as a handle and looked up at each use, so callers must be ready for null.
BrPlayer* BrCharacterStateJuniorSpecial::GetTargetPlayer() const
{
    return m_Target.GetAs<BrPlayer>();
}

void BrCharacterStateJuniorSpecial::Enter()
{
    BrCharacterState::Enter();
    // An empty name makes the next Update start the animation.
    m_AnimName = NoxUnicode();
}

void BrCharacterStateJuniorSpecial::Update(float dt)
{
    BrCharacterState::Update(dt);
    // From the second update on the name is set, so the animation and its callbacks are started
    // once per entry.
    if (!(m_AnimName.Length() == 0))
        return;
    BrCharacter* junior = GetCharacter();
    m_AnimName = NoxUnicode(BrNames::Junior::ANIM_SPECIAL);
    junior->PlaySpriteAnimation(m_AnimName, BrCharacterStateHelpers::FacesRight(junior), false);
    if (NoxSpriteAnimationPlayer* animations = junior->GetSpriteAnimationPlayer())
    {
        animations->AddAnimationEndedCallback(m_AnimName, &EndAnimCallBack, this);
        animations->AddAnimationFrameStartedCallback(m_AnimName, &FrameStartedAnimCallBack, this);
    }
    junior->PlayBrSound(NoxUnicode(BrNames::Junior::SOUND_ATTACK));
}

void BrCharacterStateJuniorSpecial::FrameStartedAnimCallBack(NoxSpriteAnimationPlayer* player, void* state)
{
    auto* self = static_cast<BrCharacterStateJuniorSpecial*>(state);
    const unsigned int frame = player->GetCurrentFrameIndex();
    // Each listed frame strikes on its own: if STRIKE_FRAMES held 4 and 7, one run of the
    // animation would send MSG_HIT1 twice. Other frames do nothing.
    if (std::find(std::begin(STRIKE_FRAMES), std::end(STRIKE_FRAMES), frame) == std::end(STRIKE_FRAMES))
        return;
    BrCharacter* junior = self->GetCharacter();
    junior->PlayBrSound(NoxUnicode(BrNames::SND_HIT));
    // The held hero may have left the game since: no message then.
    if (BrPlayer* target = self->GetTargetPlayer())
        junior->GetWorld().Send(junior, target, BrNames::MSG_HIT1);
}

void BrCharacterStateJuniorSpecial::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    // The state accepts any BrCharacter, but this cast requires its owner to be a BrJunior.
    auto* junior = static_cast<BrJunior*>(static_cast<BrCharacterStateJuniorSpecial*>(state)->GetCharacter());
    junior->RequestAIState(new BrAIStateJuniorEvade(junior));
    // BrJunior::Update counts this time down.
    junior->SetSpecialHitWaitTime(BrJunior::SPECIAL_HIT_WAIT);
}

void BrCharacterStateJuniorSpecial::Exit()
{
    // Left before its first Update, the state has no callbacks to remove.
    if ((m_AnimName.Length() == 0))
        return;
    if (NoxSpriteAnimationPlayer* animations = GetCharacter()->GetSpriteAnimationPlayer())
    {
        animations->RemoveAnimationEndedCallback(m_AnimName, &EndAnimCallBack, this);
        animations->RemoveAnimationFrameStartedCallback(m_AnimName, &FrameStartedAnimCallBack, this);
    }
}
