#pragma once

#include "NoxTState.h"

class BrEnemy;
class NoxMessage;

// Base of every enemy AI state: the engine's state over an enemy, which also receives the messages the
// enemy handles. Every concrete state defines all four operations.
class BrAIState : public NoxTState<BrEnemy>
{
public:
    explicit BrAIState(BrEnemy* owner) : NoxTState<BrEnemy>(owner, 0) {}
    BrAIState(BrEnemy* owner, int priority) : NoxTState<BrEnemy>(owner, priority) {}
    BrAIState(BrAIState const& other) = default;
    BrAIState& operator=(BrAIState const& other) = default;
    ~BrAIState() override = default;

    void Enter() override = 0;
    void Update(float dt) override = 0;
    void Exit() override = 0;
    virtual void HandleMessage(NoxMessage* message) = 0;
};
