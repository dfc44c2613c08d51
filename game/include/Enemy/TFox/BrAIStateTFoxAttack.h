#pragma once

#include "BrAIState.h"

class NoxSpriteAnimationPlayer;

// The TFox closes in on the nearest hero and strikes whoever is within reach on his line.
class BrAIStateTFoxAttack : public BrAIState
{
public:
    explicit BrAIStateTFoxAttack(BrEnemy* owner);
    BrAIStateTFoxAttack(BrEnemy* owner, int priority);
    ~BrAIStateTFoxAttack() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    static constexpr float PURSUIT_OFFSET_MARGIN = 20.0f; // world units under the Hit1 reach

private:
    static void EndHitCallBack(NoxSpriteAnimationPlayer* player, void* data);
};
