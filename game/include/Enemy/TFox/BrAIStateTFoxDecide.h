#pragma once

#include "BrAIState.h"

// The TFox stands and thinks for 1.0 to 3.9 s, striking a hero who comes within reach; then he wanders,
// or goes to drink when his gauge is out.
class BrAIStateTFoxDecide : public BrAIState
{
public:
    explicit BrAIStateTFoxDecide(BrEnemy* owner);
    BrAIStateTFoxDecide(BrAIStateTFoxDecide const& other) = default;
    BrAIStateTFoxDecide& operator=(BrAIStateTFoxDecide const& other) = default;
    ~BrAIStateTFoxDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    void EndThinkingTime();
    float GetThinkingTime() const { return m_fThinkingTime; }

    static constexpr float THINKING_TIME_MIN = 1.0f; // seconds
    static constexpr int THINKING_TIME_STEPS = 30;   // tenths of a second above the minimum

private:
    float m_fThinkingTime; // seconds left
};
