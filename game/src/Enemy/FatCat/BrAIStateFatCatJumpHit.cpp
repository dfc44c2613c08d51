/*
 * Chases a hero until he is within a straight leap, then leaves the jump to a character state and
 * waits for it to end. Update hands over to Launch, which takes the chase steering off and asks
 * for the leap; once the leap is over a timer runs down and the cat goes on to orbit. A hero who
 * is gone or knocked out before the launch sends the cat back to deciding.
 */
#include "BrAIStateFatCatJumpHit.h"

#include "BrAIStateFatCatDecide.h"
#include "BrAIStateFatCatOrbit.h"
#include "BrCharacterStateFatCatJumpHit.h"
#include "BrEnemyRoster.h"
#include "BrFatCat.h"
#include "BrFatCatNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorObstacleAvoidance.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxTStateMachine.h"

BrAIStateFatCatJumpHit::BrAIStateFatCatJumpHit(BrEnemy* owner, BrPlayer* target)
    : BrAIState(owner), m_Target(target), m_Launched(false), m_Timer(AFTER_LANDING), m_Armed(false)
{
}

BrAIStateFatCatJumpHit::~BrAIStateFatCatJumpHit() = default;

BrFatCat* BrAIStateFatCatJumpHit::GetFatCat() const
{
    return static_cast<BrFatCat*>(m_pOwner);
}

BrPlayer* BrAIStateFatCatJumpHit::GetTarget() const
{
    return m_Target.GetAs<BrPlayer>();
}

void BrAIStateFatCatJumpHit::Enter()
{
    BrSteeringBehaviorPursuitOffset* pursuit = GetFatCat()->GetPuisuitOffsetBehavior();
    pursuit->SetEvader(GetTarget());
    pursuit->SetOffset(BrFatCat::PURSUIT_OFFSET);
    m_pOwner->AddSteering(pursuit);
    m_pOwner->AddSteering(m_pOwner->GetObstacleAvoidBehavior());
    m_Launched = false;
    m_Armed = false;
    m_Timer = AFTER_LANDING;
    // The callback carries this state as a bare pointer, so Exit has to remove it with the same
    // name, function and pointer, or the player would go on calling a state that has been left.
    if (NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::FatCat::ANIM_LEAP_LANDING), EndFinAnim, this);
}

bool BrAIStateFatCatJumpHit::IsLeaping() const
{
    return dynamic_cast<BrCharacterStateFatCatJumpHit*>(m_pOwner->GetStateMachine()->GetCurrentState()) !=
           nullptr;
}

void BrAIStateFatCatJumpHit::Update(float dt)
{
    // Comes before the early returns, so that a refused leap is asked for again whatever phase
    // this state is in.
    RetryCharacterState();
    if (IsLeaping())
        return;
    if (!m_Launched)
    {
        BrPlayer* target = GetTarget();
        if (target == nullptr || target->IsKo())
        {
            // Nobody to leap on: think again rather than follow a beaten hero about.
            m_pOwner->RequestAIState(new BrAIStateFatCatDecide(m_pOwner));
            return;
        }
        // Out of reach nothing changes: the steering added on entry keeps closing in and the test
        // is made again on the next update.
        if (BrEnemyRoster::LineReach(LEAP_DISTANCE).Reaches(m_pOwner, target))
            Launch(target);
        return;
    }
    // Left without its landing (a fall, a script): the leap is over all the same.
    if (!m_Armed && !HasCharacterRetry())
        m_Armed = true;
    // The timer stands still until the leap is known to be over. A retry still waiting means the
    // leap has yet to begin, so it must not arm the timer.
    if (!m_Armed || m_Timer <= 0.0f)
        return;
    m_Timer -= dt;
    if (m_Timer <= 0.0f)
        m_pOwner->RequestAIState(new BrAIStateFatCatOrbit(m_pOwner));
}

void BrAIStateFatCatJumpHit::Launch(BrPlayer* target)
{
    m_pOwner->RemoveSteering(GetFatCat()->GetPuisuitOffsetBehavior());
    m_pOwner->RemoveSteering(m_pOwner->GetObstacleAvoidBehavior());
    // With the steering gone the chase speed would otherwise be carried into the wind-up.
    m_pOwner->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    // A cat at x 5 and a hero at x 8 give 3, so he faces right; a hero at exactly the same x
    // counts as left.
    const bool right = target->GetPosition().GetX() - m_pOwner->GetPosition().GetX() > 0.0f;
    m_pOwner->SetDirection(NoxVector3D(right ? 1.0f : -1.0f, 0.0f, 0.0f));
    // The factory may be called again on later updates, so it captures the owner alone and not
    // this state.
    BrEnemy* fatCat = m_pOwner;
    // A change already waiting refuses the leap: it is asked again until taken.
    RequestCharacterState([fatCat] { return new BrCharacterStateFatCatJumpHit(fatCat); });
    m_Launched = true;
}

void BrAIStateFatCatJumpHit::Exit()
{
    // Launch has already taken these off if the leap was asked for; they are still on if the state
    // is left during the chase.
    m_pOwner->RemoveSteering(GetFatCat()->GetPuisuitOffsetBehavior());
    m_pOwner->RemoveSteering(m_pOwner->GetObstacleAvoidBehavior());
    if (NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::FatCat::ANIM_LEAP_LANDING), EndFinAnim,
                                             this);
}

void BrAIStateFatCatJumpHit::EndFinAnim(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrAIStateFatCatJumpHit*>(state)->EndJump();
}
