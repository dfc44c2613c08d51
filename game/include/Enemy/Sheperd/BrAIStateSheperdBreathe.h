#pragma once

#include "BrAIState.h"

// The Sheperd stands out of breath for a while, then stands idle and decides again.
class BrAIStateSheperdBreathe : public BrAIState
{
public:
    static constexpr float BREATH_TIME = 5.0f; // seconds

    explicit BrAIStateSheperdBreathe(BrEnemy* owner);
    BrAIStateSheperdBreathe(BrAIStateSheperdBreathe const& other) = default;
    BrAIStateSheperdBreathe& operator=(BrAIStateSheperdBreathe const& other) = default;
    ~BrAIStateSheperdBreathe() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    float GetBreathTime() const { return m_BreathTime; }

private:
    float m_BreathTime; // seconds left
};
