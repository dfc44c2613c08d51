/*
 * Drives the owner at full speed along a set direction, whatever its current velocity. With
 * m_ComeBack on, an owner past the view's edge by more than half its width is turned round, so it
 * charges back and forth. The heading flags hold the sign of the direction's x and have to change
 * together with it.
 */
#include "BrSteeringBehavoirCharge.h"

#include "BrGameConstants.h"
#include "NoxSteeringBehaviors.h"
#include "NoxWidget.h"

BrSteeringBehavoirCharge::BrSteeringBehavoirCharge()
    : m_ChargeDirection(0.0f, 0.0f, 0.0f), m_ComeBack(true), m_HeadingRight(false), m_HeadingLeft(false)
{
}

BrSteeringBehavoirCharge::BrSteeringBehavoirCharge(BrSteeringBehavoirCharge const& other)
    : NoxSteeringBehavior(other), m_ChargeDirection(other.m_ChargeDirection), m_ComeBack(other.m_ComeBack),
      m_HeadingRight(false), m_HeadingLeft(false)
{
    // Worked out from the copied direction rather than copied.
    ComputeHeadingFlags();
}

BrSteeringBehavoirCharge& BrSteeringBehavoirCharge::operator=(BrSteeringBehavoirCharge const& other)
{
    NoxSteeringBehavior::operator=(other);
    m_ChargeDirection = other.m_ChargeDirection;
    m_ComeBack = other.m_ComeBack;
    ComputeHeadingFlags();
    return *this;
}

BrSteeringBehavoirCharge::~BrSteeringBehavoirCharge() = default;

void BrSteeringBehavoirCharge::SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors)
{
    NoxSteeringBehavior::SetSteeringBehaviors(steeringBehaviors);
}

void BrSteeringBehavoirCharge::SetChargeDirection(NoxVector3D const& direction)
{
    m_ChargeDirection = direction;
    ComputeHeadingFlags();
}

void BrSteeringBehavoirCharge::SetComeBack(bool comeBack)
{
    m_ComeBack = comeBack;
    ComputeHeadingFlags();
}

// A direction with no x part leaves both flags false.
void BrSteeringBehavoirCharge::ComputeHeadingFlags()
{
    m_HeadingRight = m_ChargeDirection.GetX() > 0.0f;
    m_HeadingLeft = m_ChargeDirection.GetX() < 0.0f;
}

NoxVector3D BrSteeringBehavoirCharge::Compute()
{
    NoxMovingGameAsset* owner = m_pSteeringBehaviors->GetOwner();
    if (m_ComeBack)
    {
        auto* widget = dynamic_cast<NoxWidget*>(owner);
        // An owner that is not a NoxWidget has no width to allow for and turns at the edge itself.
        const float halfWidth = widget != nullptr ? widget->GetWidth() * 0.5f : 0.0f;
        // The flag stops a second reversal while the owner is still outside but already on its way
        // back; without it the direction would flip at every call.
        if (owner->GetPosition().GetX() > BrGameConstants::VIEW_HALF_WIDTH + halfWidth && !m_HeadingLeft)
        {
            m_ChargeDirection *= -1.0f;
            m_HeadingLeft = true;
            m_HeadingRight = false;
        }
        if (owner->GetPosition().GetX() < -BrGameConstants::VIEW_HALF_WIDTH - halfWidth && !m_HeadingRight)
        {
            m_ChargeDirection *= -1.0f;
            m_HeadingRight = true;
            m_HeadingLeft = false;
        }
    }
    return m_ChargeDirection * owner->GetMaxSpeed();
}
