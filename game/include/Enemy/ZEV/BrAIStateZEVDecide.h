#pragma once

#include "BrAIStateDecide.h"

// The ZEV thinks for 0.2 to 1.1 s, then calls backup when he may, else picks one of his three attacks.
// A player held in another enemy's grab is struck at once with the power hit.
class BrAIStateZEVDecide final : public BrAIStateDecide
{
public:
    static constexpr int THINKING_STEPS = 10;        // 0.2 to 1.1 s in steps of 0.1 s
    static constexpr float THINKING_STEP = 0.1f;     // seconds
    static constexpr float SHORTEST_THINKING = 0.2f; // seconds
    static constexpr int ATTACK_KINDS = 3;           // the three attacks drawn among

    explicit BrAIStateZEVDecide(BrEnemy* owner);
    BrAIStateZEVDecide(BrAIStateZEVDecide const&) = delete;
    BrAIStateZEVDecide& operator=(BrAIStateZEVDecide const&) = delete;
    ~BrAIStateZEVDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    void EndThinkingTime() override;

private:
};
