#pragma once

#include "BrAIStateDecide.h"

class BrDavaze;

// Davaze keeps away from the heroes (not after a black hole, which he watches standing) and turns to the
// nearest while he thinks for 1.0 to 2.4 seconds, then picks an attack other than his last; while a
// hazard of his is still in the world he only thinks again. After a wound he thinks 0.1 seconds,
// invincible until the attack that follows ends.
class BrAIStateDavazeDecide final : public BrAIStateDecide
{
public:
    static constexpr float SHORTEST_THINKING = 1.0f; // seconds
    static constexpr int THINKING_TENTHS = 15;       // tenths of a second drawn above it
    static constexpr float WOUNDED_THINKING = 0.1f;  // seconds
    static constexpr float INVINCIBILITY = 1000.0f;  // seconds: until the attack's end
    static constexpr float CORNER_MARGIN = 100.0f;   // world units before a scroll blocker or the view's edge

    explicit BrAIStateDavazeDecide(BrEnemy* owner);
    ~BrAIStateDavazeDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    void EndThinkingTime() override;

private:
    BrDavaze* GetDavaze() const;
    // Against a scroll blocker or the view's edge, or stuck fleeing: he escapes past the heroes.
    bool IsCornered() const;
};
