/*
 * Fills in the shared pursue-and-punch state with his punch, his pursuit behaviour and the ways
 * out. A lost target leads back to deciding, a punch that hit to the hurt state and a miss to
 * running.
 */
#include "BrAIStateSheperdAttack.h"

#include "BrAIStateSheperdDecide.h"
#include "BrAIStateSheperdHurt.h"
#include "BrAIStateSheperdRun.h"
#include "BrCharacterStateHit1.h"
#include "BrEnemyRoster.h"
#include "BrReach.h"
#include "BrSheperd.h"
#include "BrSheperdNames.h"
#include "NoxTStateMachine.h"

namespace
{
BrAIStatePursueAndPunch::Punch SheperdPunch(BrEnemy const* owner)
{
    // The reach is built from the owner's Hit1 range as the state is constructed.
    return {BrNames::Sheperd::ANIM_HIT1, BrAIStateSheperdAttack::PURSUIT_INSIDE_REACH,
            BrEnemyRoster::GroundReach(owner->GetHitRange(Hit1)), 0};
}
} // namespace

BrAIStateSheperdAttack::BrAIStateSheperdAttack(BrEnemy* owner)
    : BrAIStatePursueAndPunch(owner, SheperdPunch(owner))
{
}

BrAIStateSheperdAttack::~BrAIStateSheperdAttack() = default;

BrSteeringBehaviorPursuitOffset* BrAIStateSheperdAttack::GetPursuit() const
{
    return static_cast<BrSheperd*>(m_pOwner)->GetPursuitOffsetBehavior();
}

void BrAIStateSheperdAttack::TargetLost()
{
    m_pOwner->RequestAIState(new BrAIStateSheperdDecide(m_pOwner));
}

void BrAIStateSheperdAttack::PunchEnded()
{
    // The hit flag lives in the punch state, so it must be read while that is still current. In
    // another state the cast gives null, which counts as a miss.
    auto* punch = dynamic_cast<BrCharacterStateHit1*>(m_pOwner->GetStateMachine()->GetCurrentState());
    if (punch != nullptr && punch->GetHasHit())
        m_pOwner->RequestAIState(new BrAIStateSheperdHurt(m_pOwner));
    else
        m_pOwner->RequestAIState(new BrAIStateSheperdRun(m_pOwner));
}
