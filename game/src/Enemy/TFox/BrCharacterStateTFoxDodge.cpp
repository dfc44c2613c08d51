/*
 * Plays the fox's dodge in three parts: enter, during and exit. Each end of the during animation
 * calls TryExit, and Update acts on m_bExitRequest by playing the exit animation once the dodge
 * time is used up. The end of that exit animation requests the idle state. BrTFox::Dodge can renew
 * the time while this state is current, which prolongs the dodge instead of starting another.
 */
#include "BrCharacterStateTFoxDodge.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrTFox.h"
#include "BrTFoxNames.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateTFoxDodge::BrCharacterStateTFoxDodge(BrCharacter* character)
    : BrCharacterStateTFoxDodge(character, 0)
{
}

BrCharacterStateTFoxDodge::BrCharacterStateTFoxDodge(BrCharacter* character, int priority)
    : BrCharacterState(character, priority), m_fDodgeTime(0.0f), m_bExitRequest(false)
{
}

BrCharacterStateTFoxDodge::~BrCharacterStateTFoxDodge() = default;

void BrCharacterStateTFoxDodge::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* fox = CharacterOf(this);
    const bool mirror = FacesRight(fox);
    // Both parts get the same mirror, so he does not turn between entering and holding the dodge.
    fox->PlaySpriteAnimation(NoxUnicode(BrNames::TFox::ANIM_DODGE_ENTER), mirror, false,
                             NoxUnicode(BrNames::TFox::ANIM_DODGE_DURING), mirror, false);
    if (NoxSpriteAnimationPlayer* player = fox->GetSpriteAnimationPlayer())
    {
        // The two ends mean different things: the during part only asks whether he may leave,
        // while the exit part really ends the state.
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_DODGE_DURING), EndDodgeCallBack,
                                          this);
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_DODGE_EXIT), EndExitDodgeCallBack,
                                          this);
    }
    m_fDodgeTime = DODGE_TIME;
    // Cleared so that a new dodge does not begin with an exit pending.
    m_bExitRequest = false;
    fox->PlayBrSound(NoxUnicode(BrNames::TFox::SOUND_DODGE));
}

void BrCharacterStateTFoxDodge::Update(float dt)
{
    BrCharacterState::Update(dt);
    // Counting stops just below zero. With 0.01 left and a step of 0.03 the time ends at -0.02 and
    // stays there.
    if (m_fDodgeTime >= 0.0f)
        m_fDodgeTime -= dt;
    if (!m_bExitRequest)
        return;
    // The request is used up even when dodge time remains, so he then needs a new one before he
    // can leave. This lets the exit begin only after the during animation has ended.
    m_bExitRequest = false;
    if (m_fDodgeTime > 0.0f)
        return;
    BrCharacter* fox = CharacterOf(this);
    // Facing is read again here, as he may have turned since the dodge began.
    fox->PlaySpriteAnimation(NoxUnicode(BrNames::TFox::ANIM_DODGE_EXIT), FacesRight(fox), false);
    fox->StopBrSound(NoxUnicode(BrNames::TFox::SOUND_DODGE));
}

void BrCharacterStateTFoxDodge::Exit()
{
    BrCharacter* fox = CharacterOf(this);
    if (NoxSpriteAnimationPlayer* player = fox->GetSpriteAnimationPlayer())
    {
        // Both removals must match the registrations in Enter, since each callback carries a
        // pointer to this state.
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_DODGE_DURING), EndDodgeCallBack,
                                             this);
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_DODGE_EXIT), EndExitDodgeCallBack,
                                             this);
    }
    // Also silences a dodge that was interrupted before its exit animation could stop the sound.
    fox->StopBrSound(NoxUnicode(BrNames::TFox::SOUND_DODGE));
}

void BrCharacterStateTFoxDodge::EndDodgeCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStateTFoxDodge*>(data)->TryExit();
}

void BrCharacterStateTFoxDodge::EndExitDodgeCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    // The callback is static, so the state comes back through the data pointer and the fox through
    // the state.
    auto* fox = static_cast<BrTFox*>(CharacterOf(static_cast<BrCharacterStateTFoxDodge*>(data)));
    fox->RequestCharacterState(new BrCharacterStateIdle(fox));
}
