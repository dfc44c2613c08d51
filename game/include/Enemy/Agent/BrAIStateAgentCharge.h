#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrPlayer;

// A rush for the point in front of the target, ending in the strong hit, or in a new decision once the
// charge time runs out.
class BrAIStateAgentCharge : public BrAIState
{
public:
    static constexpr float SHORTEST_CHARGE = 5.0f; // seconds, plus 0, 1 or 2
    static constexpr int CHARGE_SECONDS = 3;

    BrAIStateAgentCharge(BrEnemy* owner, BrPlayer* target);
    BrAIStateAgentCharge(BrAIStateAgentCharge const&) = delete;
    BrAIStateAgentCharge& operator=(BrAIStateAgentCharge const&) = delete;
    ~BrAIStateAgentCharge() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    BrPlayer* GetTarget() const;
    float GetChargeTime() const { return m_ChargeTime; }

private:
    NoxGameAssetHandle m_Target;
    float m_ChargeTime; // seconds left
};
