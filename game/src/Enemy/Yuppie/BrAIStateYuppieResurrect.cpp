/*
 * Keeps a Yuppie in place while he plays his resurrect animation, and raises someone only when
 * that animation ends. A state left earlier therefore raises nobody, because Exit takes the
 * callback away.
 */
#include "BrAIStateYuppieResurrect.h"

#include "BrCharacterStateYuppieResurrect.h"
#include "BrEnemyTriggerYuppieResurrect.h"
#include "BrYuppie.h"
#include "BrYuppieNames.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

BrAIStateYuppieResurrect::BrAIStateYuppieResurrect(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateYuppieResurrect::~BrAIStateYuppieResurrect() = default;

void BrAIStateYuppieResurrect::Enter()
{
    BrCharacter* yuppie = m_pOwner;
    RequestCharacterState([yuppie] { return new BrCharacterStateYuppieResurrect(yuppie); });
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    if (NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_RESURRECT), EndResurrectCallBack,
                                          this);
}

void BrAIStateYuppieResurrect::Update(float)
{
    RetryCharacterState();
}

// The trigger is looked up again instead of being kept from the decision, as it may have stopped
// qualifying during the animation. In that case nobody is raised, and he goes back to deciding all
// the same.
void BrAIStateYuppieResurrect::Resurrect()
{
    auto* yuppie = static_cast<BrYuppie*>(m_pOwner);
    if (BrEnemyTriggerYuppieResurrect* trigger = yuppie->ComputeResurrectable())
        trigger->ResurrectOne();
    yuppie->BackToDeciding();
}

void BrAIStateYuppieResurrect::EndResurrectCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrAIStateYuppieResurrect*>(data)->Resurrect();
}

// Pairs with Enter: the stop steering, the callback and any request still to be retried all end
// with the state.
void BrAIStateYuppieResurrect::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    if (NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_RESURRECT),
                                             EndResurrectCallBack, this);
    CancelCharacterRetry();
}
