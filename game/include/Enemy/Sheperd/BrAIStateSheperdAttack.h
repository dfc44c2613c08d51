#pragma once

#include "BrAIState.h"

class NoxSpriteAnimationPlayer;

// The Sheperd closes in on the nearest hero, keeping just inside its reach, and punches the first hero in
// reach on its depth line. When the punch ends it is hurt (the punch landed) or runs (it missed).
class BrAIStateSheperdAttack : public BrAIState
{
public:
    static constexpr float PURSUIT_INSIDE_REACH = 10.0f; // world units short of the first punch's reach

    explicit BrAIStateSheperdAttack(BrEnemy* owner);
    BrAIStateSheperdAttack(BrAIStateSheperdAttack const& other) = default;
    BrAIStateSheperdAttack& operator=(BrAIStateSheperdAttack const& other) = default;
    ~BrAIStateSheperdAttack() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    bool GetStruck() const { return m_Struck; }

    // The Sheperd's punch has ended (registered on its animation, the state as data).
    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    bool m_Struck; // the punch is requested
};
