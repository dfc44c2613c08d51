#pragma once

#include "BrAIStateDecide.h"

class BrPlayer;
class BrYuppie;

// The Yuppie thinks for 3.0 to 4.9 s: it backs away from the players for one second of movement, then
// stands facing the player it hunts. Then it revives a knocked-out ally or attacks the nearest player.
// A player held by another enemy, a scroll blocker it stands beyond, or the edge of the walkable band
// makes it attack at once.
class BrAIStateYuppieDecide final : public BrAIStateDecide
{
public:
    explicit BrAIStateYuppieDecide(BrEnemy* owner);
    BrAIStateYuppieDecide(BrAIStateYuppieDecide const&) = delete;
    BrAIStateYuppieDecide& operator=(BrAIStateYuppieDecide const&) = delete;
    ~BrAIStateYuppieDecide() override;

    void Enter() override;
    void Update(float dt) override;
    // The evade and the stop behaviours off, whichever is on.
    void Exit() override;

    void EndThinkingTime() override;

    float GetEvadeTime() const { return m_fEvadeTime; }

    static constexpr float THINKING_TIME_MIN = 3.0f; // seconds
    static constexpr int THINKING_TIME_STEPS = 20;   // tenths of a second above the minimum
    static constexpr float EVADE_TIME = 1.0f;        // seconds of movement
    static constexpr float BAND_EDGE_MARGIN = 20.0f; // world units inside the walkable band

private:
    BrYuppie* GetYuppie() const;
    void AttackHeldPlayer();
    void AttackBeyondScrollBlocker(BrPlayer* hunted);
    void AttackAtBandEdge(BrPlayer* hunted);

    float m_fEvadeTime; // seconds of movement left
};
