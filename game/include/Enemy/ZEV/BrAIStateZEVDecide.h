#pragma once

#include "BrAIStateDecide.h"

// The ZEV thinks for 0.2 to 1.1 s, then calls backup when he may, else picks one of his three attacks.
// A player held in another enemy's grab is struck at once with the power hit.
class BrAIStateZEVDecide final : public BrAIStateDecide
{
public:
    explicit BrAIStateZEVDecide(BrEnemy* owner);
    BrAIStateZEVDecide(BrAIStateZEVDecide const&) = delete;
    BrAIStateZEVDecide& operator=(BrAIStateZEVDecide const&) = delete;
    ~BrAIStateZEVDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    void EndThinkingTime() override;

private:
};
