#pragma once

#include "BrAIStateDecide.h"

class BrFratBoy;

// A FratBoy keeps away from the heroes for 0.1 to 3.0 s, turned to his target, then picks his attack by
// what the other FratBoys are doing and whether a shielded boss keeps away.
class BrAIStateFratBoyDecide final : public BrAIStateDecide
{
public:
    static constexpr float SHORTEST_THOUGHT = 0.1f;         // seconds
    static constexpr int THOUGHT_TENTHS = 30;               // tenths of a second drawn on top
    static constexpr unsigned int MOST_FRONT_ATTACKERS = 2; // others in front before he waits his turn

    // What the other FratBoys in the world are doing, counted for the choice.
    struct Survey
    {
        unsigned int front = 0;            // with a front target
        unsigned int back = 0;             // with a back target
        unsigned int protecting = 0;       // shielding a boss
        unsigned int grabbing = 0;         // in their grab
        BrFratBoy* frontPartner = nullptr; // the last one counted in front
        BrEnemy* boss = nullptr;           // the first shielded boss, when he keeps away
    };

    explicit BrAIStateFratBoyDecide(BrEnemy* fratBoy);
    BrAIStateFratBoyDecide(BrAIStateFratBoyDecide const& other) = default;
    BrAIStateFratBoyDecide& operator=(BrAIStateFratBoyDecide const& other) = default;
    ~BrAIStateFratBoyDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    void EndThinkingTime() override;
    Survey TakeSurvey() const;

private:
    BrFratBoy* GetFratBoy() const;
    void ThinkAgain();
};
