#pragma once

#include "BrAIState.h"
#include "NoxVector3D.h"

// The run behind the shield, along x from the first update, invincible, over a planned distance; then a
// new decision, or in AI mode 1 the riot cop leaves the game.
class BrAIStateRiotCopCharge : public BrAIState
{
public:
    static constexpr float CHARGE_INVINCIBILITY = 100.0f;     // seconds, renewed every frame of the charge
    static constexpr float AFTER_CHARGE_INVINCIBILITY = 0.1f; // seconds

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
    NoxVector3D m_vStartPosition;
    NoxVector3D m_vDirection;
    float m_fDistance; // world units
};
