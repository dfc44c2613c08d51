/*
 * Runs the black hole attack on the AI side. Enter halts Davaze, requests the matching character
 * state and listens for the end of its animation; that callback creates the hole and hands control
 * back to the decide state. Exit undoes the steering, the callback and the invincibility that
 * Enter set.
 */
#include "BrAIStateDavazeBlackHole.h"

#include "BrAIStateDavazeDecide.h"
#include "BrCharacterStateDavazeBlackHole.h"
#include "BrCharacterStateHelpers.h"
#include "BrDavaze.h"
#include "BrDavazeNames.h"
#include "BrSteeringBehaviorEvade.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"

BrAIStateDavazeBlackHole::BrAIStateDavazeBlackHole(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateDavazeBlackHole::~BrAIStateDavazeBlackHole() = default;

BrDavaze* BrAIStateDavazeBlackHole::GetDavaze() const
{
    return static_cast<BrDavaze*>(m_pOwner);
}

void BrAIStateDavazeBlackHole::Enter()
{
    BrDavaze* davaze = GetDavaze();
    davaze->AddSteering(davaze->GetStopBehavior());
    // The decide state leaves its evade in place when this move was chosen, so it has to be taken
    // off here.
    davaze->RemoveSteering(davaze->GetEvadeBehavior());
    RequestCharacterState([davaze] { return new BrCharacterStateDavazeBlackHole(davaze); });
    if (NoxSpriteAnimationPlayer* animations = davaze->GetSpriteAnimationPlayer())
        animations->AddAnimationEndedCallback(NoxUnicode(BrNames::Davaze::ANIM_BLACK_HOLE), &EndAnimCallBack,
                                              this);
    davaze->SetInvincible(INVINCIBILITY, false);
}

void BrAIStateDavazeBlackHole::Update(float)
{
    RetryCharacterState();
}

void BrAIStateDavazeBlackHole::Exit()
{
    BrDavaze* davaze = GetDavaze();
    davaze->RemoveSteering(davaze->GetStopBehavior());
    // The callback holds a raw pointer to this state, so it must be gone before the state is.
    if (NoxSpriteAnimationPlayer* animations = davaze->GetSpriteAnimationPlayer())
        animations->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Davaze::ANIM_BLACK_HOLE),
                                                 &EndAnimCallBack, this);
    davaze->SetInvincible(0.0f, false);
}

void BrAIStateDavazeBlackHole::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    BrDavaze* davaze = static_cast<BrAIStateDavazeBlackHole*>(state)->GetDavaze();
    // The hole appears when the animation has run to its end; an attack cut short before that
    // makes none.
    davaze->SpawnBlackHole();
    BrCharacterStateHelpers::RequestIdle(davaze);
    davaze->RequestAIState(new BrAIStateDavazeDecide(davaze));
}
