#pragma once

#include "BrAIState.h"

class NoxSpriteAnimationPlayer;

// The Schuld lines up with the ground line of the hero he hunts and fires volleys sized by his health,
// reloading when the gun is empty; a hero coming close may set off the spray.
class BrAIStateSchuldAttack1 : public BrAIState
{
public:
    static constexpr float FIRST_SHOT_DELAY = 0.1f; // seconds
    static constexpr float SPRAY_DISTANCE = 250.0f; // world units, a hero at most this near
    static constexpr float LINE_UP_NUDGE = 0.1f;    // world units right of him, left of the middle
    static constexpr float SIDE_POINT_X = 600.0f;   // world units either side of the middle
    static constexpr float SIDE_POINT_Y = -150.0f;
    static constexpr float COME_IN = 60.0f; // world units inside the view's edge he comes to from past it

    explicit BrAIStateSchuldAttack1(BrEnemy* owner);
    BrAIStateSchuldAttack1(BrAIStateSchuldAttack1 const& other) = default;
    BrAIStateSchuldAttack1& operator=(BrAIStateSchuldAttack1 const& other) = default;
    ~BrAIStateSchuldAttack1() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    void SetNextShotTime(float time) { m_NextShotTime = time; }
    float GetNextShotTime() const { return m_NextShotTime; }

    static void EndAttack1AnimCallBack(NoxSpriteAnimationPlayer* player, void* state);
    static void EndReloadAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    // The gun is ready again: line up and count down to the next volley.
    void Rearm();

    float m_NextShotTime; // seconds; lining up and counting while above 0
};
