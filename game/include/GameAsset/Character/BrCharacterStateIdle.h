#pragma once

#include "BrCharacterAnimationName.h"
#include "BrCharacterState.h"

class BrPlayer;

// A character standing still on the ground: the hub the shared states return to. It hands over to walking
// as soon as the character has a velocity (the first step taken back, unless he was walking a moment ago),
// and turns a hero's buttons into jumps, blows and the pair's
// co-operative attack.
class BrCharacterStateIdle : public BrCharacterState
{
public:
    explicit BrCharacterStateIdle(BrCharacter* owner);
    BrCharacterStateIdle(BrCharacter* owner, int priority);
    BrCharacterStateIdle(BrCharacterStateIdle const&) = delete;
    BrCharacterStateIdle& operator=(BrCharacterStateIdle const&) = delete;
    ~BrCharacterStateIdle() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    // Two heroes within this distance of each other may start the co-operative attack.
    static constexpr float COLLAB_DISTANCE = 130.0f; // world units
    // How long the first hero's press waits for the second's.
    static constexpr float COLLAB_WINDOW = 1.0f; // seconds
    // A character that walked less than this ago is still under way: a step the engine makes him take is
    // kept, where one who stood longer takes his first step in the walk that follows.
    static constexpr float UNDER_WAY_TIME = 0.5f; // seconds

private:
    void PlayStandingAnimation();
    void TryCollaborativeAttack(BrPlayer* hero);

    BrCharacterAnimationName m_Animation;
};
