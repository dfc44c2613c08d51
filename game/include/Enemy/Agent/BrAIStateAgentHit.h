#pragma once

#include "BrAIStateAgentPunch.h"

// One punch after a short wait, then the attack again.
class BrAIStateAgentHit final : public BrAIStateAgentPunch
{
public:
    static constexpr float SHORTEST_WAIT = 0.7f; // seconds, plus 0 to 0.4
    static constexpr int WAIT_TENTHS = 5;

    BrAIStateAgentHit(BrEnemy* owner, BrPlayer* target);
    ~BrAIStateAgentHit() override;

protected:
    float FirstHitTimer() override;
    void PunchEnded() override;
};
