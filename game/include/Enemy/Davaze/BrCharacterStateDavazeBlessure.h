#pragma once

#include "BrCharacterState.h"
#include "NoxGameAssetHandle.h"

#include <vector>

class BrPlayer;
class NoxSpriteAnimationPlayer;

// Davaze's burning wound: invincible while it lasts, from the fourth frame of its animation he sets fire
// ("Hit4") once to each hero who comes within reach; its end stands him up.
class BrCharacterStateDavazeBlessure : public BrCharacterState
{
public:
    static constexpr float BURN_REACH = 120.0f;         // world units, strictly within
    static constexpr unsigned int FIRST_BURN_FRAME = 3; // counted from 0
    static constexpr float INVINCIBILITY = 1000.0f;     // seconds: the whole stay

    explicit BrCharacterStateDavazeBlessure(BrCharacter* davaze, int priority = 0);
    ~BrCharacterStateDavazeBlessure() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    bool HasBurned(BrPlayer const* player) const;

    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    std::vector<NoxGameAssetHandle> m_Burned; // heroes set on fire in this stay
};
