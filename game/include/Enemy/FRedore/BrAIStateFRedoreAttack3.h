#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrFRedore;
class BrPlayer;
class NoxSpriteAnimationPlayer;

// FRedore's grenade: he stops, turns to the hero who keeps away and winds up; the grenade leaves at the
// end of the wind-up, and he decides again. A hit during the wind-up, or the loss of the hunted hero,
// throws nothing.
class BrAIStateFRedoreAttack3 final : public BrAIState
{
public:
    BrAIStateFRedoreAttack3(BrEnemy* owner, BrPlayer* target);
    BrAIStateFRedoreAttack3(BrAIStateFRedoreAttack3 const&) = delete;
    BrAIStateFRedoreAttack3& operator=(BrAIStateFRedoreAttack3 const&) = delete;
    ~BrAIStateFRedoreAttack3() override;

    // Takes out his own steering only: what the enemy core steers by stays.
    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // The grenade at the target (when he is still there), then the idle stance and the decision.
    void InitThrow();
    // Null once the hero has been deleted.
    BrPlayer* GetTarget() const;

private:
    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);
    BrFRedore* GetFRedore() const;

    NoxGameAssetHandle m_Target;
};
