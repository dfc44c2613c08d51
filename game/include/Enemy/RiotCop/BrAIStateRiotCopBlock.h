#pragma once

#include "BrAIState.h"

// The riot cop's AI state while it blocks behind its shield.
// Minimal stand-in until the first enemy roster is built: it does nothing.
class BrAIStateRiotCopBlock : public BrAIState
{
public:
    explicit BrAIStateRiotCopBlock(BrEnemy* owner);
    ~BrAIStateRiotCopBlock() override;

    void Enter() override {}
    void Update(float) override {}
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
};
