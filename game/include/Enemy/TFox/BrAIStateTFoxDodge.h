#pragma once

#include "BrAIState.h"

class NoxSpriteAnimationPlayer;

// The TFox stands and dodges; he goes back to deciding when the dodge is over.
class BrAIStateTFoxDodge : public BrAIState
{
public:
    explicit BrAIStateTFoxDodge(BrEnemy* owner);
    BrAIStateTFoxDodge(BrEnemy* owner, int priority);
    ~BrAIStateTFoxDodge() override;

    void Enter() override;
    void Update(float) override {}
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

private:
    static void EndDodgeCallBack(NoxSpriteAnimationPlayer* player, void* data);
};
