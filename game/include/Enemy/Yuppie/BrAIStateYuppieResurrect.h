#pragma once

#include "BrAIState.h"

class NoxSpriteAnimationPlayer;

// The Yuppie plays its resurrection move; at its end one knocked-out ally of its trigger gets up, and the
// Yuppie goes back to deciding.
class BrAIStateYuppieResurrect : public BrAIState
{
public:
    explicit BrAIStateYuppieResurrect(BrEnemy* owner);
    BrAIStateYuppieResurrect(BrAIStateYuppieResurrect const&) = delete;
    BrAIStateYuppieResurrect& operator=(BrAIStateYuppieResurrect const&) = delete;
    ~BrAIStateYuppieResurrect() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    void Resurrect();

private:
    static void EndResurrectCallBack(NoxSpriteAnimationPlayer* player, void* data);
};
