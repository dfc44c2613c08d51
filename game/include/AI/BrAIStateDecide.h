#pragma once

#include "BrAIState.h"

// Base of the enemies' decide states: the thinking time that counts down in Update and, when it runs out,
// the enemy's choice (EndThinkingTime, which a test or a rule may also call at once).
class BrAIStateDecide : public BrAIState
{
public:
    using BrAIState::BrAIState;

    void HandleMessage(NoxMessage*) override {}

    virtual void EndThinkingTime() = 0;

    float GetThinkingTime() const { return m_ThinkingTime; }

    // A thinking time of shortest + k tenths of a second, k drawn from 0 to tenths - 1.
    static float DrawThinkingTime(float shortest, int tenths);

protected:
    void StartThinking(float seconds) { m_ThinkingTime = seconds; }
    // Counts the time down by dt while it lasts; EndThinkingTime once, in the frame it runs out.
    void Think(float dt);

private:
    float m_ThinkingTime = 0.0f; // seconds left
};
