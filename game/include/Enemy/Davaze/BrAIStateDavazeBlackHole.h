#pragma once

#include "BrAIState.h"

class BrDavaze;
class NoxSpriteAnimationPlayer;

// Davaze stands, invincible, and conjures the vortex: at the end of his animation the black hole opens
// and he goes back to thinking.
class BrAIStateDavazeBlackHole final : public BrAIState
{
public:
    static constexpr float INVINCIBILITY = 1000.0f; // seconds: the whole attack

    explicit BrAIStateDavazeBlackHole(BrEnemy* owner);
    ~BrAIStateDavazeBlackHole() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    BrDavaze* GetDavaze() const;
};
