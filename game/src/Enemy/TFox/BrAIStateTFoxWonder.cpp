/*
 * Lets the fox wander about for a randomly drawn time, attacking if a player comes within reach.
 * Update only runs the two timers and tries the attack; changes of direction and the end of the
 * wandering are tied to set frames of the walk animation. When the time is up, he goes back to
 * deciding.
 */
#include "BrAIStateTFoxWonder.h"

#include "BrAIStateTFoxDecide.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateTFoxWalk.h"
#include "BrTFox.h"
#include "BrTFoxNames.h"
#include "NoxRandom.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"

BrAIStateTFoxWonder::BrAIStateTFoxWonder(BrEnemy* owner)
    : BrAIState(owner), m_vTarget(0.0f, 0.0f, 0.0f), m_fWanderTime(0.0f), m_fSinceTurn(0.0f)
{
}

// A copy shares only the base state; target and timers start at zero until Enter sets them.
BrAIStateTFoxWonder::BrAIStateTFoxWonder(BrAIStateTFoxWonder const& other)
    : BrAIState(other), m_vTarget(0.0f, 0.0f, 0.0f), m_fWanderTime(0.0f), m_fSinceTurn(0.0f)
{
}

BrAIStateTFoxWonder& BrAIStateTFoxWonder::operator=(BrAIStateTFoxWonder const& other)
{
    BrAIState::operator=(other);
    return *this;
}

BrAIStateTFoxWonder::~BrAIStateTFoxWonder() = default;

void BrAIStateTFoxWonder::Enter()
{
    auto* fox = static_cast<BrTFox*>(m_pOwner);
    // The remainder runs from 0 to WANDER_TIME_CHOICES - 1, so the 1 added makes the shortest
    // wander 1 and the longest WANDER_TIME_CHOICES.
    m_fWanderTime = static_cast<float>(1 + NoxRandom::Next() % WANDER_TIME_CHOICES);
    // Twice the interval is sure to pass the test in ChangeDirection, so the call below sets a
    // first target at once.
    m_fSinceTurn = 2.0f * TURN_INTERVAL;
    ChangeDirection();
    fox->AddSteering(fox->GetArriveBehavior());
    fox->RequestCharacterState(new BrCharacterStateTFoxWalk(fox));
    if (NoxSpriteAnimationPlayer* player = fox->GetSpriteAnimationPlayer())
        player->AddAnimationFrameStartedCallback(NoxUnicode(BrNames::TFox::ANIM_WALK), StartWalkFrameCallBack,
                                                 this);
}

void BrAIStateTFoxWonder::Update(float dt)
{
    m_fWanderTime -= dt;
    m_fSinceTurn += dt;
    // Tried on each update, independently of the walk frames.
    static_cast<BrTFox*>(m_pOwner)->TryAttack();
}

void BrAIStateTFoxWonder::ChangeDirection()
{
    // Keeps him on one course for more than TURN_INTERVAL, even if the turn frame comes round
    // sooner.
    if (!(m_fSinceTurn > TURN_INTERVAL))
        return;
    m_vTarget = m_pOwner->ComputeRandomDestination(TARGET_DISTANCE);
    static_cast<BrTFox*>(m_pOwner)->GetArriveBehavior()->SetTarget(m_vTarget);
    m_fSinceTurn = 0.0f;
}

void BrAIStateTFoxWonder::CheckStop()
{
    // The time can run out well before this is called, so he wanders on until the next STOP_FRAME
    // and may exceed the drawn time.
    if (m_fWanderTime < 0.0f)
        m_pOwner->RequestAIState(new BrAIStateTFoxDecide(m_pOwner));
}

void BrAIStateTFoxWonder::StartWalkFrameCallBack(NoxSpriteAnimationPlayer* player, void* data)
{
    auto* state = static_cast<BrAIStateTFoxWonder*>(data);
    // Called for the walk animation's frames as they start; just these two trigger anything.
    const unsigned int frame = player->GetCurrentFrameIndex();
    if (frame == TURN_FRAME)
        state->ChangeDirection();
    else if (frame == STOP_FRAME)
        state->CheckStop();
}

void BrAIStateTFoxWonder::Exit()
{
    auto* fox = static_cast<BrTFox*>(m_pOwner);
    // Removed before the state goes away, since the callback would otherwise use a dead pointer.
    if (NoxSpriteAnimationPlayer* player = fox->GetSpriteAnimationPlayer())
        player->RemoveAnimationFrameStartedCallback(NoxUnicode(BrNames::TFox::ANIM_WALK),
                                                    StartWalkFrameCallBack, this);
    fox->RemoveSteering(fox->GetArriveBehavior());
    // Replaces the walk that Enter requested, so he does not go on walking without a target.
    fox->RequestCharacterState(new BrCharacterStateIdle(fox));
}
