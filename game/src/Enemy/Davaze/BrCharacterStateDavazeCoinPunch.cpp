/*
 * Shows the summoning and then the walk of the coin punch. Enter starts the sound and the
 * summoning animation, whose end is reported through InvocEnded; once m_InvocEnded is set, Update
 * plays the walk. The AI state hooks the same ending to begin its chase, so walk and pursuit start
 * from one event.
 */
#include "BrCharacterStateDavazeCoinPunch.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrDavazeNames.h"
#include "NoxSpriteAnimationPlayer.h"

BrCharacterStateDavazeCoinPunch::BrCharacterStateDavazeCoinPunch(BrCharacter* davaze, int priority)
    : BrCharacterState(davaze, priority), m_InvocEnded(false)
{
}

BrCharacterStateDavazeCoinPunch::~BrCharacterStateDavazeCoinPunch() = default;

void BrCharacterStateDavazeCoinPunch::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* davaze = GetCharacter();
    davaze->PlayBrSound(NoxUnicode(BrNames::Davaze::SOUND_PUNCH));
    davaze->PlaySpriteAnimation(NoxUnicode(BrNames::Davaze::ANIM_PUNCH_SUMMON),
                                BrCharacterStateHelpers::FacesRight(davaze), false);
    if (NoxSpriteAnimationPlayer* animations = davaze->GetSpriteAnimationPlayer())
        animations->AddAnimationEndedCallback(NoxUnicode(BrNames::Davaze::ANIM_PUNCH_SUMMON),
                                              &EndInvocAnimCallBack, this);
    // Cleared on entry, so that a state entered again begins with the summoning and not with the
    // walk.
    m_InvocEnded = false;
}

void BrCharacterStateDavazeCoinPunch::Update(float dt)
{
    BrCharacterState::Update(dt);
    // Replayed every frame: it restarts only when the facing changes, so it follows the steering.
    if (m_InvocEnded)
        GetCharacter()->PlaySpriteAnimation(NoxUnicode(BrNames::Davaze::ANIM_PUNCH_WALK),
                                            BrCharacterStateHelpers::FacesRight(GetCharacter()), false);
}

void BrCharacterStateDavazeCoinPunch::Exit()
{
    // The callback carries a raw pointer to this state, and the state can be left before the
    // summoning ends.
    if (NoxSpriteAnimationPlayer* animations = GetCharacter()->GetSpriteAnimationPlayer())
        animations->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Davaze::ANIM_PUNCH_SUMMON),
                                                 &EndInvocAnimCallBack, this);
}

void BrCharacterStateDavazeCoinPunch::EndInvocAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrCharacterStateDavazeCoinPunch*>(state)->InvocEnded();
}
