#pragma once

#include "BrAIState.h"

// The Sheperd stands still for a moment, then attacks.
class BrAIStateSheperdDecide : public BrAIState
{
public:
    static constexpr float THINK_TIME = 0.2f; // seconds

    explicit BrAIStateSheperdDecide(BrEnemy* owner);
    BrAIStateSheperdDecide(BrAIStateSheperdDecide const& other) = default;
    BrAIStateSheperdDecide& operator=(BrAIStateSheperdDecide const& other) = default;
    ~BrAIStateSheperdDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    void EndThinkingTime();
    float GetThinkTime() const { return m_ThinkTime; }

private:
    float m_ThinkTime; // seconds left
};
