#pragma once

#include "BrAIState.h"

// Junior stands still and calls for help (the level script asks for it): invincible while it lasts and for
// a moment after; a hero who holds him loses his grip.
class BrAIStateJuniorHelp final : public BrAIState
{
public:
    static constexpr float HELP_INVINCIBILITY = 10000.0f;   // seconds, in effect for as long as he calls
    static constexpr float AFTER_HELP_INVINCIBILITY = 2.0f; // seconds

    explicit BrAIStateJuniorHelp(BrEnemy* junior);
    BrAIStateJuniorHelp(BrAIStateJuniorHelp const&) = delete;
    BrAIStateJuniorHelp& operator=(BrAIStateJuniorHelp const&) = delete;
    ~BrAIStateJuniorHelp() override;

    void Enter() override;
    void Update(float) override {}
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
};
