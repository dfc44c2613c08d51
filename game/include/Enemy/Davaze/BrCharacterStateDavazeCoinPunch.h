#pragma once

#include "BrCharacterState.h"

class NoxSpriteAnimationPlayer;

// Davaze summons a giant fist, then walks with it as his AI steers him. It never ends by itself.
class BrCharacterStateDavazeCoinPunch : public BrCharacterState
{
public:
    explicit BrCharacterStateDavazeCoinPunch(BrCharacter* davaze, int priority = 0);
    ~BrCharacterStateDavazeCoinPunch() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    bool IsHeldByAI() const override { return true; }

    void InvocEnded() { m_InvocEnded = true; }
    bool HasInvocEnded() const { return m_InvocEnded; }

    static void EndInvocAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    bool m_InvocEnded; // the fist is summoned
};
