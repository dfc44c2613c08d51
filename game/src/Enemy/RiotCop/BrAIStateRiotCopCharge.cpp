#include "BrAIStateRiotCopCharge.h"

#include "BrAIStateRiotCopDecide.h"
#include "BrCharacterStateRiotCopCharge.h"
#include "BrEnemyRoster.h"
#include "BrRiotCop.h"
#include "BrSteeringBehavoirCharge.h"

BrAIStateRiotCopCharge::BrAIStateRiotCopCharge(BrEnemy* owner, NoxVector3D const& direction, float distance)
    : BrAIState(owner), m_vDirection(direction), m_fDistance(distance)
{
}

BrAIStateRiotCopCharge::~BrAIStateRiotCopCharge() = default;

void BrAIStateRiotCopCharge::Enter()
{
    if (BrSteeringBehavoirCharge* charge = static_cast<BrRiotCop*>(m_pOwner)->GetChargeBehavior())
    {
        m_pOwner->AddSteering(charge);
        charge->SetChargeDirection(m_vDirection);
    }
    m_pOwner->RequestCharacterState(new BrCharacterStateRiotCopCharge(m_pOwner, m_vDirection));
    m_vStartPosition = m_pOwner->GetPosition();
}

void BrAIStateRiotCopCharge::Update(float)
{
    if (BrEnemyRoster::TargetPlayer(m_pOwner) == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateRiotCopDecide(m_pOwner));
        return;
    }
    m_vDirection = NoxVector3D(m_vDirection.GetX() > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
    if (BrSteeringBehavoirCharge* charge = static_cast<BrRiotCop*>(m_pOwner)->GetChargeBehavior())
        charge->SetChargeDirection(m_vDirection);
    m_pOwner->SetInvincible(CHARGE_INVINCIBILITY, false);
    if ((m_pOwner->GetPosition() - m_vStartPosition).Length() < m_fDistance)
        return;
    if (m_pOwner->GetAIMode() == 1)
    {
        // The one-way charger leaves the game.
        m_pOwner->SetEnabled(false, true);
        m_pOwner->SetIsAIActive(false);
        m_pOwner->SetRender(false, true);
    }
    else
        m_pOwner->RequestAIState(new BrAIStateRiotCopDecide(m_pOwner));
}

void BrAIStateRiotCopCharge::Exit()
{
    m_pOwner->RemoveSteering(static_cast<BrRiotCop*>(m_pOwner)->GetChargeBehavior());
    m_pOwner->SetInvincible(AFTER_CHARGE_INVINCIBILITY, false);
}
