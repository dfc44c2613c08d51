#pragma once

#include "BrAIState.h"
#include "NoxVector3D.h"

// The run behind the shield, along x from the first update, invincible, over a planned distance or until
// something holds him back for a while; then a new decision. In AI mode 1 it is the riot cop's one run
// across the view (BrRiotCop::OneWayRun), which needs no target and ends with him leaving the game once he
// has covered its distance, or is held back, and stands past the view's edge; held back where he can be
// seen, he turns into an ordinary riot cop (AI mode 0) and decides anew.
class BrAIStateRiotCopCharge : public BrAIState
{
public:
    static constexpr float CHARGE_INVINCIBILITY = 100.0f;     // seconds, renewed every frame of the charge
    static constexpr float AFTER_CHARGE_INVINCIBILITY = 0.1f; // seconds
    static constexpr float STALL_PROGRESS = 1.0f;             // world units a frame along the run: held back
    static constexpr float STALL_TIME = 0.5f;                 // seconds held back that end the run

    BrAIStateRiotCopCharge(BrEnemy* owner, NoxVector3D const& direction, float distance);
    BrAIStateRiotCopCharge(BrAIStateRiotCopCharge const&) = delete;
    BrAIStateRiotCopCharge& operator=(BrAIStateRiotCopCharge const&) = delete;
    ~BrAIStateRiotCopCharge() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    NoxVector3D GetDirection() const { return m_vDirection; }
    float GetDistance() const { return m_fDistance; }

private:
    bool IsOneWay() const;
    NoxVector3D PlaceInStreet() const; // where he stands in the street, whatever the scroll
    void TakeBackTheBody();
    bool IsRunOver(NoxVector3D const& place) const;

    NoxVector3D m_vStartPosition;
    NoxVector3D m_vStartPlace; // in the street: the one-way run's first start
    NoxVector3D m_vLastPlace;
    float m_fStalledTime = 0.0f; // seconds
    NoxVector3D m_vDirection;
    float m_fDistance; // world units
};
