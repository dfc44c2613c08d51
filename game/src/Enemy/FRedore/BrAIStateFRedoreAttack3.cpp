/*
 * Stands still, faces the chosen hero and throws a grenade at him when the throw animation ends.
 * Enter stops the enemy and requests the wind-up, while Update repeats a refused request or calls
 * the attack off if the hero is gone. The animation callback leads to InitThrow, which launches
 * the grenade and returns to the decision state.
 */
#include "BrAIStateFRedoreAttack3.h"

#include "BrAIStateFRedoreDecide.h"
#include "BrCharacterStateFRedoreAttack3.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemyRoster.h"
#include "BrFRedore.h"
#include "BrFRedoreNames.h"
#include "BrPlayer.h"
#include "NoxSpriteAnimationPlayer.h"

BrAIStateFRedoreAttack3::BrAIStateFRedoreAttack3(BrEnemy* owner, BrPlayer* target)
    : BrAIState(owner), m_Target(target)
{
}

BrAIStateFRedoreAttack3::~BrAIStateFRedoreAttack3() = default;

BrFRedore* BrAIStateFRedoreAttack3::GetFRedore() const
{
    return static_cast<BrFRedore*>(m_pOwner);
}

BrPlayer* BrAIStateFRedoreAttack3::GetTarget() const
{
    // The target is kept as a handle and looked up at each use, so callers have to accept null.
    return m_Target.GetAs<BrPlayer>();
}

void BrAIStateFRedoreAttack3::Enter()
{
    BrFRedore* fredore = GetFRedore();
    // Steering and velocity both have to go: either one left over could move the enemy during the
    // wind-up.
    fredore->RemoveOwnSteering();
    fredore->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    if (BrPlayer* target = GetTarget();
        target != nullptr && BrEnemyRoster::DistanceTo(fredore, target) > 0.0f)
        fredore->SetDirection(BrEnemyRoster::DirectionTo(fredore, target));
    // A wind-up refused now (another change waits) is asked for again: the throw waits for its end.
    RequestCharacterState([fredore] { return new BrCharacterStateFRedoreAttack3(fredore); });
    if (NoxSpriteAnimationPlayer* player = fredore->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::FRedore::ANIM_THROW), EndAnimCallBack, this);
}

void BrAIStateFRedoreAttack3::Update(float)
{
    BrFRedore* fredore = GetFRedore();
    // Two things must hold: some hero is still being hunted, and the one picked for this throw
    // still exists.
    if (BrEnemyRoster::TargetPlayer(fredore) != nullptr && GetTarget() != nullptr)
    {
        RetryCharacterState();
        return;
    }
    // The retry is cancelled before idle is requested; otherwise a pending wind-up could still be
    // asked for afterwards.
    CancelCharacterRetry();
    // Nobody to throw at: the wind-up stops and nothing is thrown.
    fredore->RequestCharacterState(new BrCharacterStateIdle(fredore));
    fredore->RequestAIState(new BrAIStateFRedoreDecide(fredore));
}

void BrAIStateFRedoreAttack3::InitThrow()
{
    BrFRedore* fredore = GetFRedore();
    // The target may have gone since the last update. ThrowGrenade does nothing with null, and the
    // enemy returns to the decision all the same.
    fredore->ThrowGrenade(GetTarget());
    fredore->RequestCharacterState(new BrCharacterStateIdle(fredore));
    fredore->RequestAIState(new BrAIStateFRedoreDecide(fredore));
}

// The registered callback points at this state, so it must be withdrawn before the state goes
// away.
void BrAIStateFRedoreAttack3::Exit()
{
    BrFRedore* fredore = GetFRedore();
    fredore->RemoveSteering(fredore->GetStopBehavior());
    if (NoxSpriteAnimationPlayer* player = fredore->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::FRedore::ANIM_THROW), EndAnimCallBack, this);
}

void BrAIStateFRedoreAttack3::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrAIStateFRedoreAttack3*>(state)->InitThrow();
}
