#include "BrAIStateZEVAttack2.h"

#include "BrAIStateZEVDecide.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateZEVAttack2.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrZEV.h"

#include <limits>

BrAIStateZEVAttack2::BrAIStateZEVAttack2(BrEnemy* owner)
    : BrAIState(owner), m_bAttackStarted(false), m_bSliding(false), m_fSlidDistance(0.0f)
{
}

BrAIStateZEVAttack2::~BrAIStateZEVAttack2() = default;

void BrAIStateZEVAttack2::Enter()
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    // Without a target there is nobody to close in on: the first update hands back to the decision.
    if (BrSteeringBehaviorPursuitOffset* pursuit = static_cast<BrZEV*>(m_pOwner)->GetPursuitOffsetBehavior();
        pursuit != nullptr && target != nullptr)
    {
        pursuit->SetEvader(target);
        pursuit->SetOffset(m_pOwner->GetHitRange(Hit2) - SLIDE_APPROACH_MARGIN);
        m_pOwner->AddSteering(pursuit);
    }
    m_bAttackStarted = false;
    m_bSliding = false;
    m_fSlidDistance = 0.0f;
}

void BrAIStateZEVAttack2::Update(float dt)
{
    auto* zev = static_cast<BrZEV*>(m_pOwner);
    BrPlayer* target = BrEnemyRoster::TargetPlayer(zev);
    if (target == nullptr || (m_pTarget.Get() != nullptr && m_pTarget.Get() != target))
    {
        zev->OnTargetLost();
        return;
    }
    m_pTarget = NoxGameAssetHandle(target);
    if (!m_bAttackStarted)
    {
        if (BrEnemyRoster::DistanceTo(zev, target) > zev->GetHitRange(Hit2))
            return;
        // Someone the slide may strike, at any distance on his line.
        const bool someone =
            BrEnemyRoster::FirstPlayerInReach(
                zev, BrEnemyRoster::GroundReach(std::numeric_limits<float>::infinity())) != nullptr;
        // A refused slide (another change waits) is tried again at a later frame.
        if (!someone || !zev->RequestCharacterState(new BrCharacterStateZEVAttack2(zev)))
            return;
        zev->RemoveSteering(zev->GetPursuitOffsetBehavior());
        zev->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        zev->SetDirection(BrEnemyRoster::DirectionTo(zev, target));
        StartSlide();
        m_bAttackStarted = true;
        return;
    }
    // Towards where the hero stood, which may lead off the band past him: he slides along its edge.
    zev->SetPosition(zev->GetPosition() + m_vSlideDirection * (SLIDE_SPEED * dt));
    zev->KeepOnWalkingBand();
    m_fSlidDistance += SLIDE_SPEED * dt;
    if (m_fSlidDistance > zev->GetHitRange(Hit2))
    {
        zev->RequestCharacterState(new BrCharacterStateIdle(zev));
        zev->RequestAIState(new BrAIStateZEVDecide(zev));
    }
}

void BrAIStateZEVAttack2::StartSlide()
{
    if (m_bSliding)
        return;
    m_bSliding = true;
    NoxGameAsset* target = m_pTarget.Get();
    NoxVector3D d = target != nullptr ? target->GetPosition() - m_pOwner->GetPosition() : NoxVector3D();
    if (d.GetX() == 0.0f && d.GetY() == 0.0f)
        d.SetX(1.0f);
    else
        d.Normalize();
    m_vSlideDirection = d;
}

void BrAIStateZEVAttack2::Exit()
{
    m_pOwner->RemoveSteering(static_cast<BrZEV*>(m_pOwner)->GetPursuitOffsetBehavior());
}
