#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

// Junior walks up behind the FratBoy that holds a hero and, close and level with him, strikes the held hero.
class BrAIStateJuniorSpecialAttack final : public BrAIState
{
public:
    static constexpr float STRIKE_DISTANCE = 150.0f; // world units from the FratBoy

    BrAIStateJuniorSpecialAttack(BrEnemy* junior, BrEnemy* fratBoy);
    BrAIStateJuniorSpecialAttack(BrAIStateJuniorSpecialAttack const&) = delete;
    BrAIStateJuniorSpecialAttack& operator=(BrAIStateJuniorSpecialAttack const&) = delete;
    ~BrAIStateJuniorSpecialAttack() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    BrEnemy* GetFratBoy() const;

private:
    NoxGameAssetHandle m_FratBoy;
};
