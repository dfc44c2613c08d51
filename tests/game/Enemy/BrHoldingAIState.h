#pragma once

#include "BrAIState.h"
#include "BrEnemy.h"
#include "NoxTStateMachine.h"

// Stands for the AI state that holds a character state a test drives itself (a walk, a strike, a slide):
// with the idle AI state current instead, a state that only its AI ends would be stood up at once.
class BrHoldingAIState : public BrAIState
{
public:
    using BrAIState::BrAIState;
    void Enter() override {}
    void Update(float) override {}
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}

    // The enemy's AI held by a new holding state from now on.
    static void Hold(BrEnemy* enemy)
    {
        enemy->GetAIStateMachine()->ChangeState(new BrHoldingAIState(enemy, 100));
        enemy->GetAIStateMachine()->Update(0.0f);
    }
};
