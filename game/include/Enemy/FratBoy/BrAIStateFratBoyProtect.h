#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrFratBoy;
class BrPlayer;

// The FratBoy stands between an ally and a hero, and punches the hero who comes within reach in front of
// him, until that hero is down.
class BrAIStateFratBoyProtect final : public BrAIState
{
public:
    static constexpr float REACH_MARGIN = 5.0f; // world units inside his reach
    static constexpr float WAIT = 0.1f;         // seconds before the punch

    BrAIStateFratBoyProtect(BrEnemy* fratBoy, BrEnemy* ally, BrPlayer* hero);
    ~BrAIStateFratBoyProtect() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    BrEnemy* GetAlly() const;
    BrPlayer* GetThreat() const;

private:
    BrFratBoy* GetFratBoy() const;

    NoxGameAssetHandle m_Ally;
    NoxGameAssetHandle m_Hero;
};
