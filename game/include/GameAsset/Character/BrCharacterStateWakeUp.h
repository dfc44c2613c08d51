#pragma once

#include "BrCharacterState.h"
#include "NoxUnicode.h"

class BrCharacter;
class NoxSpriteAnimationPlayer;

// A knocked-out character with a life left: it lies a moment longer, gets up, and stands again with full
// hit points and stamina, blinking and invincible for a short while.
class BrCharacterStateWakeUp : public BrCharacterState
{
public:
    explicit BrCharacterStateWakeUp(BrCharacter* owner);
    BrCharacterStateWakeUp(BrCharacterStateWakeUp const&) = delete;
    BrCharacterStateWakeUp& operator=(BrCharacterStateWakeUp const&) = delete;
    ~BrCharacterStateWakeUp() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    static void EndGetUpCallback(NoxSpriteAnimationPlayer* player, void* state);

    static constexpr float GET_UP_DELAY = 2.0f;       // seconds lying before getting up
    static constexpr float INVINCIBLE_FACTOR = 10.0f; // invincible for this many get-up delays meanwhile
    static constexpr float INVINCIBLE_AFTER = 3.0f;   // seconds of blinking invincibility once up

private:
    // Back on its feet: full hit points and stamina, controls on, a short invincibility.
    void StandUp();

    float m_GetUpDelay; // seconds
    NoxUnicode m_AnimName;
};
