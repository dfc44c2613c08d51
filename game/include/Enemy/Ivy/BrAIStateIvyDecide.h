#pragma once

#include "BrAIStateDecide.h"

class BrIvy;
class BrPlayer;

// Ivy keeps away from the heroes and turns to her target while she thinks (0.1 to 3.5 s), and watches
// for openings: a FratBoy holding a hero, her target close on her depth line, an arena closed by a scroll
// blocker behind her, the edge of a view held still in her way. Each opening, and the end of the thinking
// while fewer than three FratBoys fight, sends her to the attack. Nothing runs while she has no target hero.
class BrAIStateIvyDecide final : public BrAIStateDecide
{
public:
    static constexpr float THINK_SHORTEST = 0.1f;    // seconds
    static constexpr int THINK_TENTHS = 35;          // 0.1 to 3.5 s at Enter
    static constexpr int RETHINK_TENTHS = 30;        // 0.1 to 3.0 s while FratBoys fight
    static constexpr float APPROACH_DELAY = 1.0f;    // seconds before the approach checks
    static constexpr float WATCH_DELAY = 2.0f;       // seconds before the FratBoy watch
    static constexpr float SLOW_DISTANCE = 550.0f;   // world units: nearer, she matches the target's pace
    static constexpr float ATTACK_DISTANCE = 300.0f; // world units, inclusive, on her depth line
    static constexpr unsigned int FRATBOYS_HOLD_BACK = 3; // standing FratBoys that let her wait

    explicit BrAIStateIvyDecide(BrEnemy* owner);
    ~BrAIStateIvyDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    void EndThinkingTime() override;

    float GetApproachDelay() const { return m_ApproachDelay; }
    float GetWatchDelay() const { return m_WatchDelay; }

private:
    BrIvy* GetIvy() const;
    void Attack(BrPlayer* player);
    void WatchFratBoys();
    void Approach(BrPlayer* target, float dt);
    void WatchScrollBlockers(BrPlayer* target, float dt);
    // Her next step at this frame's pace would take her past the edge of a view held still that way, which
    // shows nothing past it (the first level's boss puts his escort back inside at once).
    bool StepsPastAHeldView(float dt) const;
    unsigned int CountStandingFratBoys() const;

    float m_ApproachDelay; // seconds left before the approach checks
    float m_WatchDelay;    // seconds left before the FratBoy watch
};
