#pragma once

#include "BrAIStateDecide.h"

class BrPlayer;

// The Agent stands still facing his target (past the view's edge he first steps into the view); a target in
// reach on his line gets a punch, and when the thinking time runs out he charges (no colleague charging, no
// strong hit yet) or attacks. An armed Agent goes to his taser attack at once.
class BrAIStateAgentDecide final : public BrAIStateDecide
{
public:
    static constexpr float THINK_FIRST = 2.0f; // seconds before the first charge, plus 0 to 0.9
    static constexpr float THINK_LATER = 0.0f; // seconds after the strong hit, plus 0 to 0.9
    static constexpr float THINK_AGAIN = 0.1f; // seconds when nothing can be done yet, plus 0 to 2.9
    static constexpr int THINK_TENTHS = 10;    // tenths drawn for the first two
    static constexpr int THINK_AGAIN_TENTHS = 30;
    // A draw of no time at all still ends the thinking at the next frame.
    static constexpr float SHORTEST_THINK = 0.001f; // seconds

    explicit BrAIStateAgentDecide(BrEnemy* owner);
    BrAIStateAgentDecide(BrAIStateAgentDecide const&) = default;
    BrAIStateAgentDecide& operator=(BrAIStateAgentDecide const&) = default;
    ~BrAIStateAgentDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    void EndThinkingTime() override;

    // Agents among the world's objects, other than this one, whose AI is charging.
    static unsigned int CountChargingColleagues(BrEnemy const* agent);

private:
    void ThinkAgain();
    // Within the view (or with nobody to go for) the brake; past its edge the pursuit kept within it.
    void StandOrStepIn(BrPlayer* target);
};
