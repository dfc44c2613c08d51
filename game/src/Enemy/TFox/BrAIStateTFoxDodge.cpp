/*
 * Runs the AI side of a dodge: the fox stands still while the dodge character state plays its
 * animations. The end of the exit animation, not a timer here, sends him back to deciding, so this
 * state lasts as long as the character state holds the dodge.
 */
#include "BrAIStateTFoxDodge.h"

#include "BrAIStateTFoxDecide.h"
#include "BrCharacterStateTFoxDodge.h"
#include "BrTFox.h"
#include "BrTFoxNames.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

BrAIStateTFoxDodge::BrAIStateTFoxDodge(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateTFoxDodge::BrAIStateTFoxDodge(BrEnemy* owner, int priority) : BrAIState(owner, priority) {}

BrAIStateTFoxDodge::~BrAIStateTFoxDodge() = default;

void BrAIStateTFoxDodge::Enter()
{
    auto* fox = static_cast<BrTFox*>(m_pOwner);
    fox->AddSteering(fox->GetStopBehavior());
    fox->RequestCharacterState(new BrCharacterStateTFoxDodge(fox, BrTFox::DODGE_PRIORITY));
    // The player is given a raw pointer to this state, so Exit has to remove the callback with the
    // same name, function and pointer.
    if (NoxSpriteAnimationPlayer* player = fox->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_DODGE_EXIT), EndDodgeCallBack, this);
    // A dodge also uses up some of the time left before he must drink.
    fox->ReduceMustDrink(BrTFox::DODGE_DRINK_COST);
}

void BrAIStateTFoxDodge::EndDodgeCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    BrEnemy* fox = static_cast<BrAIStateTFoxDodge*>(data)->m_pOwner;
    fox->RequestAIState(new BrAIStateTFoxDecide(fox));
}

void BrAIStateTFoxDodge::Exit()
{
    // Runs however the state ends, so an interrupted dodge does not leave him stopped.
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    if (NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_DODGE_EXIT), EndDodgeCallBack,
                                             this);
}
