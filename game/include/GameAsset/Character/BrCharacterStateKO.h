#pragma once

#include "BrCharacterState.h"

class BrCharacter;

// A knocked-out character lying on the ground. Entering costs it a life (its KO operation); with a life
// left it gets up through the wake-up state, without one it stays down and, if it vanishes after its last
// knock-out, blinks and disappears.
class BrCharacterStateKO : public BrCharacterState
{
public:
    explicit BrCharacterStateKO(BrCharacter* owner, int priority = 0);
    BrCharacterStateKO(BrCharacterStateKO const&) = delete;
    BrCharacterStateKO& operator=(BrCharacterStateKO const&) = delete;
    ~BrCharacterStateKO() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    static constexpr float INVINCIBLE_TIME = 10.0f; // seconds, while lying and while blinking
    static constexpr float BLINK_DELAY = 2.0f;      // seconds lying before a vanishing character blinks
    static constexpr float VANISH_TIME = 3.0f;      // seconds of blinking before it is hidden

private:
    float m_BlinkDelay; // seconds
    float m_VanishTime; // seconds; 0: never vanishes
};
