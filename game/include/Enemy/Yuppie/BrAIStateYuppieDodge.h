#pragma once

#include "BrAIState.h"
#include "NoxVector3D.h"

class NoxSpriteAnimationPlayer;

// The Yuppie escapes a hit by teleporting to a random spot, answers with its hurricane and goes back to
// deciding.
class BrAIStateYuppieDodge : public BrAIState
{
public:
    explicit BrAIStateYuppieDodge(BrEnemy* owner);
    BrAIStateYuppieDodge(BrAIStateYuppieDodge const&) = delete;
    BrAIStateYuppieDodge& operator=(BrAIStateYuppieDodge const&) = delete;
    ~BrAIStateYuppieDodge() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    NoxVector3D GetDestination() const { return m_vDestination; }

private:
    static void EndTeleportInCallBack(NoxSpriteAnimationPlayer* player, void* data);
    static void EndRicaneCallBack(NoxSpriteAnimationPlayer* player, void* data);

    NoxVector3D m_vDestination;
};
