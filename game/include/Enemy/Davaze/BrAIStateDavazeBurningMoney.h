#pragma once

#include "BrAIState.h"

class BrDavaze;
class NoxSpriteAnimationPlayer;

// Davaze stands, invincible, and throws: a burning money on each of the frames of his throw that drop
// one; the end of the throw sends him back to thinking.
class BrAIStateDavazeBurningMoney final : public BrAIState
{
public:
    static constexpr unsigned int DROP_FRAMES[] = {9, 13, 21, 25}; // counted from 0
    static constexpr float INVINCIBILITY = 1000.0f;                // seconds: the whole attack

    explicit BrAIStateDavazeBurningMoney(BrEnemy* owner);
    ~BrAIStateDavazeBurningMoney() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    static void FrameStartAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);
    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    BrDavaze* GetDavaze() const;
};
