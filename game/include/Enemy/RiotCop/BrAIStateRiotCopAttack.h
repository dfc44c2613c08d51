#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrPlayer;

// The walk up to a player: the riot cop closes in beside him and strikes once he is in reach and in line.
class BrAIStateRiotCopAttack : public BrAIState
{
public:
    BrAIStateRiotCopAttack(BrEnemy* owner, BrPlayer* player);
    BrAIStateRiotCopAttack(BrAIStateRiotCopAttack const&) = delete;
    BrAIStateRiotCopAttack& operator=(BrAIStateRiotCopAttack const&) = delete;
    ~BrAIStateRiotCopAttack() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    BrPlayer* GetPlayer() const;

private:
    NoxGameAssetHandle m_pPlayer;
};
