#pragma once

#include "NoxSteeringBehavior.h"

// A straight run at full speed along the charge direction that, with come-back on, turns back once the
// runner's whole sprite has left the view on either side.
class BrSteeringBehavoirCharge : public NoxSteeringBehavior
{
public:
    BrSteeringBehavoirCharge();
    // Copies the direction and the come-back flag; the heading flags follow from them.
    BrSteeringBehavoirCharge(BrSteeringBehavoirCharge const& other);
    BrSteeringBehavoirCharge& operator=(BrSteeringBehavoirCharge const& other);
    ~BrSteeringBehavoirCharge() override;

    NoxVector3D Compute() override;
    void SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors) override;

    // Its length scales the force: a unit vector runs at full speed.
    void SetChargeDirection(NoxVector3D const& direction);
    NoxVector3D GetChargeDirection() const { return m_ChargeDirection; }
    void SetComeBack(bool comeBack);
    bool GetComeBack() const { return m_ComeBack; }
    bool GetHeadingRight() const { return m_HeadingRight; }
    bool GetHeadingLeft() const { return m_HeadingLeft; }

private:
    void ComputeHeadingFlags();

    NoxVector3D m_ChargeDirection;
    bool m_ComeBack;
    // Which way the run last set or reversed goes, so a runner still beyond an edge is not turned again.
    bool m_HeadingRight;
    bool m_HeadingLeft;
};
