/*
 * Gives the Sheperd a short pause before its attack; the class adds no fields, so any countdown is
 * kept outside it.
 */
#pragma once

#include "BrAIStateDecide.h"

// The Sheperd stands still for a moment, then attacks.
class BrAIStateSheperdDecide final : public BrAIStateDecide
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

    // Public, so callers outside the state can end the wait too.
    void EndThinkingTime() override;

private:
};
