#include "BrAIStateRiotCopCharge.h"

#include "BrAIStateRiotCopDecide.h"
#include "BrCharacterStateRiotCopCharge.h"
#include "BrEnemyRoster.h"
#include "BrRiotCop.h"
#include "BrSteeringBehavoirCharge.h"
#include "BrWorld.h"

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
    m_vLastPlace = PlaceInStreet();
    m_fStalledTime = 0.0f;
}

NoxVector3D BrAIStateRiotCopCharge::PlaceInStreet() const
{
    return m_pOwner->GetPosition() - m_pOwner->GetWorld().ScrollOffset();
}

void BrAIStateRiotCopCharge::Update(float dt)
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
    // A wall or a pit's edge that holds him back ends the run: he would charge on the spot for ever.
    NoxVector3D const place = PlaceInStreet();
    float const progress = (place.GetX() - m_vLastPlace.GetX()) * m_vDirection.GetX();
    m_vLastPlace = place;
    m_fStalledTime = progress < STALL_PROGRESS ? m_fStalledTime + dt : 0.0f;
    if ((m_pOwner->GetPosition() - m_vStartPosition).Length() < m_fDistance && m_fStalledTime < STALL_TIME)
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
