#pragma once

#include "BrAIState.h"

// With no FratBoy left Junior stands still and panics; a hero may grab him now.
class BrAIStateJuniorPanic final : public BrAIState
{
public:
    explicit BrAIStateJuniorPanic(BrEnemy* junior);
    BrAIStateJuniorPanic(BrAIStateJuniorPanic const&) = delete;
    BrAIStateJuniorPanic& operator=(BrAIStateJuniorPanic const&) = delete;
    ~BrAIStateJuniorPanic() override;

    void Enter() override;
    void Update(float) override {}
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
};
