/*
 * Entered after a punch that hit: he stands still for the hurt animation and runs once it ends.
 * There is no timer, so the animation's ended callback is what moves him on.
 */
#include "BrAIStateSheperdHurt.h"

#include "BrAIStateSheperdRun.h"
#include "BrCharacterStateSheperdHurt.h"
#include "BrEnemy.h"
#include "BrSheperdNames.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

BrAIStateSheperdHurt::BrAIStateSheperdHurt(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateSheperdHurt::~BrAIStateSheperdHurt() = default;

void BrAIStateSheperdHurt::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    // Hooked before the character state is requested, so the callback is in place when the
    // animation starts.
    m_pOwner->GetSpriteAnimationPlayer()->AddAnimationEndedCallback(NoxUnicode(BrNames::Sheperd::ANIM_HURT),
                                                                    EndAnimCallBack, this);
    m_pOwner->RequestCharacterState(new BrCharacterStateSheperdHurt(m_pOwner, HURT_PRIORITY));
}

void BrAIStateSheperdHurt::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    // Same name, function and pointer as in Enter, so a later hurt animation does not call this
    // state.
    m_pOwner->GetSpriteAnimationPlayer()->RemoveAnimationEndedCallback(
        NoxUnicode(BrNames::Sheperd::ANIM_HURT), EndAnimCallBack, this);
}

void BrAIStateSheperdHurt::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    BrEnemy* sheperd = static_cast<BrAIStateSheperdHurt*>(data)->m_pOwner;
    sheperd->RequestAIState(new BrAIStateSheperdRun(sheperd));
}
