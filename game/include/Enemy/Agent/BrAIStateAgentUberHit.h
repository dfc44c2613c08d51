#pragma once

#include "BrAIStateAgentPunch.h"

// The strong hit: three punches in quick succession, after which the Agent attacks plainly for good.
class BrAIStateAgentUberHit final : public BrAIStateAgentPunch
{
public:
    static constexpr float FIRST_WAIT = 0.1f; // seconds
    static constexpr float NEXT_WAIT = 0.2f;  // seconds between punches
    static constexpr int PUNCHES = 3;

    BrAIStateAgentUberHit(BrEnemy* owner, BrPlayer* target);
    ~BrAIStateAgentUberHit() override;

    void Enter() override;

    int GetHitCount() const { return m_HitCount; }
    void SetHitCount(int count) { m_HitCount = count; }

protected:
    float FirstHitTimer() override;
    void PunchEnded() override;

private:
    int m_HitCount; // punches ended
};
