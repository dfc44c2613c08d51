#pragma once

#include "BrAIState.h"

// The TFox stands looking up at the chandelier falling on him, until something else takes over.
class BrAIStateTFoxLookFall : public BrAIState
{
public:
    explicit BrAIStateTFoxLookFall(BrEnemy* owner);
    BrAIStateTFoxLookFall(BrEnemy* owner, int priority);
    ~BrAIStateTFoxLookFall() override;

    void Enter() override;
    void Update(float) override {}
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
};
