#pragma once

#include "BrAIState.h"
#include "NoxVector3D.h"

// Junior keeps away from the heroes, heading for the refuge point farthest from the first hero, and watches
// for a FratBoy that holds a hero. With no FratBoy left he panics.
class BrAIStateJuniorEvade final : public BrAIState
{
public:
    static constexpr unsigned int REFUGE_COUNT = 3;
    static NoxVector3D const REFUGES[REFUGE_COUNT];

    explicit BrAIStateJuniorEvade(BrEnemy* junior);
    BrAIStateJuniorEvade(BrAIStateJuniorEvade const&) = delete;
    BrAIStateJuniorEvade& operator=(BrAIStateJuniorEvade const&) = delete;
    ~BrAIStateJuniorEvade() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // The refuge point farthest from the first hero (the earlier on a tie); Junior's own position without a
    // hero.
    NoxVector3D ChoseTarget() const;
};
