#pragma once

#include "BrAIState.h"

// The resting AI state: the enemy brakes to a stop, then, as soon as its AI is on, it is enabled and its
// character stands idle, the state starts the decision state of the enemy's class. A character left in a
// state that only its AI ends is stood up.
class BrAIStateIdle : public BrAIState
{
public:
    explicit BrAIStateIdle(BrEnemy* owner);
    BrAIStateIdle(BrEnemy* owner, int priority);
    BrAIStateIdle(BrAIStateIdle const&) = delete;
    BrAIStateIdle& operator=(BrAIStateIdle const&) = delete;
    ~BrAIStateIdle() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
};
