#pragma once

#include "BrCharacterAnimationName.h"
#include "BrCharacterState.h"

class BrCharacter;

// A character moving on the ground. The engine moves it by its velocity; this state shows the walking
// animation (faster when running), pushes the character out of walls and props, lets a hero's buttons
// start jumps and blows or drop a weapon, and lets the leading hero scroll the level.
class BrCharacterStateWalk : public BrCharacterState
{
public:
    explicit BrCharacterStateWalk(BrCharacter* owner);
    BrCharacterStateWalk(BrCharacter* owner, int priority);
    BrCharacterStateWalk(BrCharacterStateWalk const&) = delete;
    BrCharacterStateWalk& operator=(BrCharacterStateWalk const&) = delete;
    ~BrCharacterStateWalk() override;

    void Enter() override;
    void Update(float dt) override;
    // Gives the character's animation clock back its normal pace.
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    static constexpr float RUN_SPEED_SQUARED = 200000.0f; // (world units per second) squared
    static constexpr float WALK_FRAME_TIME = 1.0f / 7.0f; // seconds per frame
    static constexpr float RUN_FRAME_TIME = 1.0f / 11.0f; // seconds per frame

    // Pushes the character out of every enabled blocking object on the ground that its polygon overlaps,
    // pits and unjumpable zones excepted; characters never block it (its own overlap test says so).
    static void PushOut(BrCharacter* character);

private:
    BrCharacterAnimationName m_Animation;
    // The engine left him at rest in the last update: a second such update ends the walk. One frame at rest
    // between two steps (his brake or arrival cut his speed under his least, the pull that moved him brings
    // it back) is part of the walk: ending it there, the idle state would take back the next step, and he
    // would turn between the two in place for as long as the pull lasts.
    bool m_AtRest = false;
};
