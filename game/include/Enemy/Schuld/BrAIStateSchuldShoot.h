#pragma once

#include "BrAIState.h"

class NoxSpriteAnimationPlayer;

// The Schuld stands at his way point facing left and fires bursts of one to three shots, reloading when
// the gun is empty; a living hero coming near sends him running to the next way point.
class BrAIStateSchuldShoot : public BrAIState
{
public:
    static constexpr float FIRST_SHOT_DELAY = 0.1f;  // seconds
    static constexpr float FLIGHT_DISTANCE = 400.0f; // world units, a hero nearer than this
    static constexpr float FAR_RIGHT = 900.0f;       // beyond this x he only turns left
    static constexpr int MAX_BURST = 3;

    explicit BrAIStateSchuldShoot(BrEnemy* owner);
    BrAIStateSchuldShoot(BrAIStateSchuldShoot const& other) = default;
    BrAIStateSchuldShoot& operator=(BrAIStateSchuldShoot const& other) = default;
    ~BrAIStateSchuldShoot() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // 1.00 to 1.99 s.
    void ResetShotTime();
    float GetShotTime() const { return m_ShotTime; }

    static void EndShootAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);
    static void EndReloadAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    float m_ShotTime; // seconds to the next burst; not counting while 0 or less
};
