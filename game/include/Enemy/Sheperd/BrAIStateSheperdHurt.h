#pragma once

#include "BrAIState.h"

class NoxSpriteAnimationPlayer;

// The Sheperd stands still while its hurt animation plays, then runs.
class BrAIStateSheperdHurt : public BrAIState
{
public:
    static constexpr int HURT_PRIORITY = 7; // of the character state

    explicit BrAIStateSheperdHurt(BrEnemy* owner);
    BrAIStateSheperdHurt(BrAIStateSheperdHurt const& other) = default;
    BrAIStateSheperdHurt& operator=(BrAIStateSheperdHurt const& other) = default;
    ~BrAIStateSheperdHurt() override;

    void Enter() override;
    void Update(float) override {}
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // The hurt animation has ended (the state as data).
    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);
};
