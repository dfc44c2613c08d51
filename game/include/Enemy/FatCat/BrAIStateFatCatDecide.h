#pragma once

#include "BrAIStateDecide.h"

class BrFatCat;
class BrPlayer;

// FatCat keeps away from the heroes and turns to his target for 1 to 4 seconds, then leaps on him; his
// very first decision leaps at once. The time stands still while he has no target hero.
class BrAIStateFatCatDecide final : public BrAIStateDecide
{
public:
    static constexpr int THINK_SECONDS = 4;                 // whole seconds drawn: 1 to 4
    static constexpr float FIRST_ATTACK_THINKING = 1000.0f; // seconds: the leap is already asked for

    explicit BrAIStateFatCatDecide(BrEnemy* owner);
    ~BrAIStateFatCatDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    void EndThinkingTime() override;

private:
    BrFatCat* GetFatCat() const;
    void LeapOn(BrPlayer* target);
};
