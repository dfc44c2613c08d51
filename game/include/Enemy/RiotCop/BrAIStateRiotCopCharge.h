#pragma once

#include "BrAIState.h"
#include "NoxVector3D.h"

// The run behind the shield, along x from the first update, invincible, over a planned distance or until
// something holds him back for a while; then a new decision, or in AI mode 1 the riot cop leaves the game.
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
    NoxVector3D PlaceInStreet() const; // where he stands in the street, whatever the scroll

    NoxVector3D m_vStartPosition;
    NoxVector3D m_vLastPlace;
    float m_fStalledTime = 0.0f; // seconds
    NoxVector3D m_vDirection;
    float m_fDistance; // world units
};
