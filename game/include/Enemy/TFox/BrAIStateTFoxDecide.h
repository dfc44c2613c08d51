#pragma once

#include "BrAIStateDecide.h"

// The TFox stands and thinks for 1.0 to 3.9 s, striking a hero who comes within reach; then he wanders,
// or goes to drink when his gauge is out.
class BrAIStateTFoxDecide final : public BrAIStateDecide
{
public:
    explicit BrAIStateTFoxDecide(BrEnemy* owner);
    BrAIStateTFoxDecide(BrAIStateTFoxDecide const& other) = default;
    BrAIStateTFoxDecide& operator=(BrAIStateTFoxDecide const& other) = default;
    ~BrAIStateTFoxDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    void EndThinkingTime() override;

    static constexpr float THINKING_TIME_MIN = 1.0f; // seconds
    static constexpr int THINKING_TIME_STEPS = 30;   // tenths of a second above the minimum

private:
};
