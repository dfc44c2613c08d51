#pragma once

#include "BrAIState.h"

// The Sheperd runs laps of its track for a while, turning back at a corner now and then, then stops to
// catch its breath.
class BrAIStateSheperdRun : public BrAIState
{
public:
    static constexpr float RUN_TIME = 10.0f; // seconds
    static constexpr int RUN_PRIORITY = 7;   // of the character state
    static constexpr int CORNER_MIN = 50;    // world units: a corner counts as reached this near...
    static constexpr int CORNER_SPAN = 150;  // ...up to CORNER_MIN + CORNER_SPAN - 1, drawn anew
    static constexpr int TURN_BACK_ODDS = 3; // one chance in this many at each corner

    explicit BrAIStateSheperdRun(BrEnemy* owner);
    BrAIStateSheperdRun(BrEnemy* owner, int priority);
    BrAIStateSheperdRun(BrAIStateSheperdRun const& other) = default;
    BrAIStateSheperdRun& operator=(BrAIStateSheperdRun const& other) = default;
    ~BrAIStateSheperdRun() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    bool GetBackwards() const { return m_Backwards; }
    float GetCornerDistance() const { return m_CornerDistance; }
    float GetRunTime() const { return m_RunTime; }

private:
    bool m_Backwards;       // along the track against its order
    float m_CornerDistance; // world units
    float m_RunTime;        // seconds left
};
