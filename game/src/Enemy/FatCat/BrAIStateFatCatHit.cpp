/*
 * Sends the cat after one hero with the shared pursue-and-punch state, giving it the first hit's
 * animation and reach, and aims both the AI target and the pursuit steering at that hero. A lost
 * target and a finished punch lead to the same place, the decide state, which picks what comes
 * next.
 */
#include "BrAIStateFatCatHit.h"

#include "BrAIStateFatCatDecide.h"
#include "BrEnemyRoster.h"
#include "BrFatCat.h"
#include "BrFatCatNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorPursuitOffset.h"

namespace
{
BrAIStatePursueAndPunch::Punch FatCatPunch(BrEnemy const* owner)
{
    return {BrNames::FatCat::ANIM_HIT1, BrAIStateFatCatHit::PURSUIT_INSIDE_REACH,
            BrEnemyRoster::GroundReach(owner->GetHitRange(Hit1)), 0};
}
} // namespace

BrAIStateFatCatHit::BrAIStateFatCatHit(BrEnemy* owner, BrPlayer* target)
    : BrAIStatePursueAndPunch(owner, FatCatPunch(owner)), m_Target(target)
{
}

BrAIStateFatCatHit::~BrAIStateFatCatHit() = default;

void BrAIStateFatCatHit::Enter()
{
    BrAIStatePursueAndPunch::Enter();
    // The hero may be gone by the time the state is entered; then neither the target nor the
    // evader is touched here.
    if (auto* target = m_Target.GetAs<BrPlayer>())
    {
        m_pOwner->SetAITarget(target, true);
        GetPursuit()->SetEvader(target);
    }
}

BrSteeringBehaviorPursuitOffset* BrAIStateFatCatHit::GetPursuit() const
{
    return static_cast<BrFatCat*>(m_pOwner)->GetPuisuitOffsetBehavior();
}

void BrAIStateFatCatHit::TargetLost()
{
    m_pOwner->RequestAIState(new BrAIStateFatCatDecide(m_pOwner));
}

void BrAIStateFatCatHit::PunchEnded()
{
    m_pOwner->RequestAIState(new BrAIStateFatCatDecide(m_pOwner));
}
